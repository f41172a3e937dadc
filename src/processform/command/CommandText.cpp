/*
 * Turns the state of a process page into command records: program, parameter text, flag text and
 * output channel count. BuildCommand walks the items of one mode and hands them to a
 * CommandWriter, which sorts values and flags into two texts according to the tables of exceptions
 * at the top. BuildCommandSets repeats this for each channel or each mode of a set, recalling
 * stored snapshots onto the page first, so it changes the page while BuildCommand only reads it.
 */
#include "processform/command/CommandText.h"

#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "processform/description/NumberSets.h"
#include "processform/page/DatafileNames.h"
#include "processform/page/Page.h"
#include "processform/page/PageSnapshots.h"
#include "processform/ranges/TimeTexts.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/state/CommandRecord.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace kv {

namespace {

// A row applies when process, parameter and mode all match; without a third entry it holds in any
// mode.
struct Params {
    ProcessSet Processes;
    ParamSet Numbers;
    ModeSet Modes = kAnyMode;
};

/// Words that need no quotes as a rule. Those that are lists stay several arguments.
constexpr Params kPlainWords[] = {
    {"35, 110", "1, 2"}, {"141, 309, 316, 2217", "1"}, {"1967", "2"}, {"2760, 2761", "3"}, {"467", "6, 8"}};
// These lose their quotes altogether, so a list of three words reaches the program as three
// arguments.
constexpr Params kWordLists[] = {{"309", "2"}};
/// The two halves of a pattern FROM-TO.
constexpr Params kJoinedToPrevious[] = {{"35, 110", "2"}};
/// The script places these files itself, and takes them from the flags.
constexpr Params kFilesAsFlags[] = {{"258", "1"}, {"269", "1-4"}};
/// Shown in thousands of samples, so that the slider can span a whole sound.
constexpr Params kInThousands[] = {{"206, 208, 209, 212, 2061", "2, 4", "2-20"}, {"207, 211, 228", "2", "2-20"}};
// Together with the next table this decides parameter 3 of process 1113: modes 5 and 6 give "-k",
// mode 7 gives no flag, and other modes keep the flag of the entry.
constexpr Params kWithoutFlag[] = {{"1113", "2", "5-7"}, {"1113", "3", "7"}};
constexpr Params kWithFlagK[] = {{"1113", "3", "5, 6"}};

// Programs that want their flags before the file names.
constexpr ProcessSet kParamFlagsFirst{"301-349"};
constexpr ProcessSet kOptionFlagsFirst{"237-239, 300-399, 2391, 2392"};
constexpr ProcessSet kFloatFlagFirst{"2393"};

// For a process not listed here the record's channel count stays 0, whatever the page's setup
// says.
constexpr ProcessSet kChooseOutputChannels{
    "237-239, 305, 312, 313, 323, 324, 1193, 1223, 1241, 1242, 1942, 1964, 1965, 1967-1969, 1983, 1992, 2017, 2151, "
    "2158, 2183, 2215, 2216, 2218, 2391, 2393, 2396, 2750-2752, 2776, 2820, 2821"};

struct FixedChannels {
    ProcessSet Processes;
    int Mode;
    int Channels;
};

// These modes ignore the parameter: process 312 gives 5 channels in mode 2 and 9 in mode 3, while
// its other modes read the value from the page.
constexpr FixedChannels kFixedChannels[] = {{"2216, 2820", 1, 2}, {"312", 2, 5}, {"312", 3, 9}};

/// The decoder's parameter is the number of a loudspeaker layout.
constexpr ProcessSet kChoosesLayout{"313"};
// The index is the layout number, with entry 0 as filler: layout 7 has 6 channels, layout 9 has 8.
constexpr int kChannelsOfLayout[] = {0, 1, 2, 4, 4, 5, 5, 6, 6, 8, 8, 8, 8};

QString Quoted(const QString& text)
{
    // Inner quotes are dropped, as one of them would end the argument early.
    return '"' + QString(text).remove('"') + '"';
}

/// Exactly one argument, whatever it holds.
QString OneWord(const QString& text)
{
    // Empty text is quoted too, so that it still fills its place and later arguments do not move
    // up.
    const bool plain = !text.isEmpty() && std::ranges::none_of(text, [](QChar c) { return c.isSpace() || c == '"'; });
    return plain ? text : Quoted(text);
}

/// Gathers the two texts of one command, item by item.
class CommandWriter {
public:
    // The page is held by reference and must outlive the writer.
    CommandWriter(const Page& page, int mode) : m_page(page), m_mode(mode) {}

    void AppendParamItem(int item)
    {
        const int param = m_page.Description().ParamOfItem(item);
        // The second half of a pattern must touch the first: "A" and "B" become "A-B", the dash
        // coming from NameText.
        if (!Is(kJoinedToPrevious, param))
            m_params += ' ';
        // A negative item writes its parameter only while that is switched on; a positive one
        // always does.
        if (param != 0 && (item > 0 || m_page.Param(param).On))
            AppendParamValue(param);
        AppendOptionFlag(m_page.Description().OptionOfItem(item));
    }

    QString ParamsText() const { return m_params.trimmed(); }
    QString FlagsText() const { return m_flags.trimmed(); }

private:
    bool Is(std::span<const Params> table, int param) const
    {
        return std::ranges::any_of(table, [&](const Params& row) {
            return row.Processes.Contains(m_page.ProcessNo()) && row.Numbers.Contains(param) &&
                   row.Modes.Contains(m_mode);
        });
    }

    QString AdjustParamFlag(int param) const
    {
        // The table without flags is asked first, then the one for "-k"; the entry's own flag is
        // the fallback.
        return Is(kWithoutFlag, param) ? QString() : Is(kWithFlagK, param) ? "-k" : m_page.Entry(param).Flag;
    }

    QString ValueText(int param) const
    {
        const QString value = m_page.Param(param).Value.trimmed();
        // A value of 0.25 is written as 250; rounding removes the fraction that the float product
        // may leave.
        return Is(kInThousands, param) ? Fixed(std::nearbyint(TextToFloat(value) * 1000), 0) : OneWord(value);
    }

    /// Scripts run in the temporary folder, which is where only the names beginning with "~" lie.
    QString Name(int param) const
    {
        const QString name = m_page.Param(param).Datafile.trimmed();
        if (name.startsWith('~'))
            return NativePath(name);
        // Text that does not name a data file passes through unchanged instead of being resolved
        // to a path.
        return NamesDatafile(m_page, param) ? m_page.ResolveDatafilePath(name) : name;
    }

    QString NameText(int param) const
    {
        // Word lists come first, since the later branches would bind the words into a single
        // argument.
        if (Is(kWordLists, param))
            return Name(param).remove('"').simplified();
        if (Is(kPlainWords, param))
            return (Is(kJoinedToPrevious, param) ? "-" : "") + OneWord(Name(param));
        return Quoted(Name(param));
    }

    void AppendParamValue(int param)
    {
        const bool takesFile = m_page.Param(param).TakesFile;
        const QString flag = AdjustParamFlag(param);
        // Flag and value are joined without a space, so "-k" and 5 give "-k5".
        const QString text = flag + (takesFile ? NameText(param) : ValueText(param));
        if (takesFile && Is(kFilesAsFlags, param))
            m_flags = OneWord(Name(param));
        else if (!flag.isEmpty() && kParamFlagsFirst.Contains(m_page.ProcessNo()))
            m_flags += ' ' + text;
        else
            m_params += text;
    }

    void AppendOptionFlag(int option)
    {
        const QString& flag = m_page.Description().Option(option).Flag;
        if (flag.isEmpty() || !m_page.Option(option).Ticked)
            return;
        if (kOptionFlagsFirst.Contains(m_page.ProcessNo()) ||
            (flag == "-f" && kFloatFlagFirst.Contains(m_page.ProcessNo())))
            m_flags += ' ' + flag;
        else
            m_params += flag;
    }

    const Page& m_page;
    int m_mode;
    QString m_params;
    QString m_flags;
};

int OutputChannels(const Page& page, int mode)
{
    // A negative OutChannels names the parameter that holds the count: -3 means parameter 3. Zero
    // or a positive number names none, and the result is 0.
    const int param = -page.Setup.OutChannels;
    if (param <= 0 || !kChooseOutputChannels.Contains(page.ProcessNo()))
        return 0;
    for (const FixedChannels& row : kFixedChannels) {
        if (row.Processes.Contains(page.ProcessNo()) && row.Mode == mode)
            return row.Channels;
    }
    // A hidden parameter may still hold an old value, so it counts as 0.
    const int count = page.Param(param).Shown ? Truncated(TextToFloat(page.Param(param).Value)) : 0;
    if (kChoosesLayout.Contains(page.ProcessNo()))
        return count > 0 && count < std::ssize(kChannelsOfLayout) ? kChannelsOfLayout[count] : 0;
    return count;
}

} // namespace

ComStrRec BuildCommand(const Page& page, int mode)
{
    CommandWriter writer(page, mode);
    for (const int item : page.Description().Mode(mode).Items) {
        // An item of 0 is an empty place and adds nothing, not even a space.
        if (item != 0)
            writer.AppendParamItem(item);
    }
    // Redrawing an envelope runs no program.
    const bool runs = page.ProcessNo() != process::EditEnvelope;
    return {.ProcessNo = page.ProcessNo(),
            .Mode = runs ? mode : 1,
            .Built = 1,
            .Program = runs ? page.Description().CommandStem(mode) : QString(),
            .Params = writer.ParamsText(),
            .Flags = writer.FlagsText(),
            .Infile2 = page.Setup.Infile2,
            .OutChannels = OutputChannels(page, mode)};
}

CommandSets BuildCommandSets(Page& page)
{
    const bool perChannel = page.Switches.MultiParams();
    const int modeSets = page.Description().ModeSetCount;
    // A mode set takes precedence over the channels. The clamp yields one command even when no
    // channels are known, and never more than the snapshots have slots.
    const int count = std::clamp(modeSets > 1 ? modeSets : perChannel ? page.Setup.InChannels : 1, 1, kMaxParamSets);

    CommandSets sets;
    for (int set = 1; set <= count; ++set) {
        // A set without a stored snapshot uses the page as the previous round left it: with only
        // set 1 stored, set 2 repeats its values.
        if (perChannel && page.Snapshots.IsStored(set)) {
            ++sets.SnapshotSetCount;
            RecallSnapshot(page, set);
        }
        sets.Commands << BuildCommand(page, modeSets > 1 ? set : page.Mode());
    }
    // The script of a mode set knows its steps; the records all name the last.
    for (int set = 0; modeSets > 1 && set < count - 1; ++set) {
        // Needs the finished list, as the last record supplies the values. The parameter and flag
        // texts stay those of each set's own mode.
        sets.Commands[set].Mode = sets.Commands.last().Mode;
        sets.Commands[set].Program = sets.Commands.last().Program;
    }
    return sets;
}

} // namespace kv
