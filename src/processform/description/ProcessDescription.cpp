/*
 * Answers questions about a process description: which file and layout it uses, what a parameter
 * accepts, and what the numbers in a mode's item list refer to. Lookups count from 1 and fall back
 * to an empty entry, so callers need not check the number first.
 */
#include "processform/description/ProcessDescription.h"

#include "workspace/processes/ProcessSet.h"

#include <cstdlib>

namespace kv {

namespace {

// The bases are not below the parameter limits of 10 and 28, so one item cannot name both a
// parameter and an option.
constexpr int kShortOptionBase = 10;
constexpr int kLongOptionBase = 30;
constexpr int kOptionsPerMode = 8;

constexpr ProcessSet kLongForm{"123-137, 198, 199, 274, 301, 302, 304, 468, 1115, 1241-1243, 1401, 1772-1777, 1892, "
                               "1981, 1992, 2183, 2220-2225, 2393, 2395, 2754, 2760-2762, 2772, 2773, 2775, 2778, "
                               "2779, 2831"};

template <typename Entry>
const Entry& EntryOrEmpty(const QList<Entry>& entries, int number)
{
    static const Entry empty;
    return number >= 1 && number <= entries.size() ? entries[number - 1] : empty;
}

} // namespace

DescriptionForm DescriptionKind(int processNo)
{
    return kLongForm.Contains(processNo) ? DescriptionForm::Long : DescriptionForm::Short;
}

QString DescriptionFileName(DescriptionForm form)
{
    return form == DescriptionForm::Long ? "CmdData2.txt" : "CmdData.txt";
}

bool ParamEntry::Switchable() const
{
    using enum ParamKind;
    return HasSlider() &&
           (Kind == NumberOrBreakpoints || Kind == NumberOrColumn || Kind == NumberOrTable || Kind == NumberOrPairs);
}

bool ParamEntry::FileOnly() const
{
    using enum ParamKind;
    // Disjoint from Switchable; a plain number with a slider is neither.
    return !HasSlider() || Kind == Text || Kind == Table || Kind == Pairs || Kind == Breakpoints || Kind == Column;
}

bool ParamEntry::Graphable() const
{
    using enum ParamKind;
    return Kind == NumberOrBreakpoints || Kind == Breakpoints || Kind == NumberOrColumn || Kind == Column ||
           Kind == NumberOrPairs || Kind == Pairs;
}

const ModeEntry& ProcessDescription::Mode(int mode) const
{
    return EntryOrEmpty(Modes, mode);
}

const ParamEntry& ProcessDescription::Param(int param) const
{
    return EntryOrEmpty(Params, param);
}

const OptionEntry& ProcessDescription::Option(int option) const
{
    return EntryOrEmpty(Options, option);
}

int ProcessDescription::ParamOfItem(int item) const
{
    return std::abs(item) <= ParamCount() ? std::abs(item) : 0;
}

int ProcessDescription::OptionOfItem(int item) const
{
    // In the short form 12 is option 2, and numbers above 30 use the long base, so -33 is option
    // 3. In the long form 12 gives -18, hence 0.
    const bool shortNumbering = Form == DescriptionForm::Short && std::abs(item) <= kLongOptionBase;
    const int option = std::abs(item) - (shortNumbering ? kShortOptionBase : kLongOptionBase);
    return option >= 1 && option <= kOptionsPerMode && option <= OptionCount() ? option : 0;
}

QString ProcessDescription::CommandStem(int mode) const
{
    const QString& number = Mode(mode).Number;
    // "prog", "sub" and mode number "2" give "prog sub 2"; with "0" the number is left out.
    // Trimming removes the blank that an empty last part leaves behind.
    return (Program + " " + Subprogram + (number == "0" ? QString() : " " + number)).trimmed();
}

} // namespace kv
