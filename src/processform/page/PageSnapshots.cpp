/*
 * Stores the page in a snapshot slot as a list of strings, puts such a slot back, and lists the
 * settings in use as text. A slot holds the process, the mode, a flag and a value for each
 * parameter, then the options; storing and recalling must agree on that order. Recalling may first
 * set up the stored process, then switches the mode, and only then sets parameters, since the mode
 * decides which are listed.
 */
#include "processform/page/PageSnapshots.h"

#include "platform/text/Text.h"
#include "processform/page/Page.h"
#include "processform/page/PageSetup.h"

namespace kv {

namespace {

const QString kSwitchedOff = QStringLiteral("N");

/// Parameter files and presets have room for no more, so a slot read from one says nothing about the others.
constexpr int kRecalledOptions = 6;

int OptionIndex(DescriptionForm form, int option)
{
    // Options follow the last parameter that the form has room for, not the last that the process
    // has. With room for 10, the last value is at 21 and option 1 at 22.
    return Snapshots::ValueIndex(ParamLimit(form)) + option;
}

void RecallSnapshotParam(Page& page, int param, const QStringList& strings)
{
    const QString& value = strings[Snapshots::ValueIndex(param)];
    // A parameter stored as off keeps the value that the page already has; only its box is cleared
    // below.
    if (value != kSwitchedOff) {
        // Comes first because it decides whether the string is taken as a file name or as a value.
        page.SetDatafileMode(param, strings[Snapshots::FlagIndex(param)] == "1");
        if (page.Param(param).TakesFile)
            page.SetDatafile(param, value);
        else
            page.SetValue(param, value);
    }
    // Comes last because setting a value switches an optional parameter on.
    page.SetParamOn(param, value != kSwitchedOff);
}

bool TurnToProcess(Page& page, int processNo, bool ask)
{
    // With the same process nothing is reloaded, so whatever the slot does not set stays as it is.
    if (processNo == page.ProcessNo())
        return true;
    const QString question = "Stored preset or snapshot is for a different process.\nRecall the process?";
    if (ask && !page.Voice.Boxes.Confirm(question, Buttons::YesNo, kPagePlace))
        return false;
    ReloadForProcess(page, processNo);
    return true;
}

} // namespace

void StoreSnapshot(Page& page, int slot)
{
    const DescriptionForm form = DescriptionKind(page.ProcessNo());
    QStringList strings{QString::number(page.ProcessNo()), QString::number(page.Mode())};
    // Runs to the form's limit to keep later positions fixed. Numbers beyond the process's
    // parameters give the unlisted element 0, stored as "0", "0".
    for (int param = 1; param <= ParamLimit(form); ++param) {
        const ParamState& state = page.Param(param);
        strings << (state.Listed && state.TakesFile ? "1" : "0");
        strings << (!state.Listed ? "0" : state.On ? state.Text().trimmed() : kSwitchedOff);
    }
    for (int option = 1; option <= kMaxOptions; ++option)
        strings << (page.Option(option).Ticked ? "1" : "0");
    page.Snapshots.SetSlot(slot, strings);
}

bool RecallSnapshot(Page& page, int slot)
{
    const bool isButton = slot != Snapshots::kWorkingCopy;
    // Happens even if the user then declines to change the process.
    if (isButton)
        page.Preview.Valid = false;
    const QStringList strings = page.Snapshots.Slot(slot);
    const std::optional<int> processNo = ToInt(strings[0]);
    if (!processNo && !strings[0].isEmpty())
        page.Voice.Tell(BoxKind::Error, "These settings cannot be used: '" + strings[0] + "' is not a process number.");
    // An empty slot ends here silently and an unreadable number after its message. The test also
    // ensures that processNo has a value before it is dereferenced.
    if (processNo.value_or(0) < 1 || !TurnToProcess(page, *processNo, isButton))
        return false;

    const ProcessDescription& description = page.Description();
    bool applied = false;
    page.Quietly([&] {
        // When the mode is refused, applied stops both loops, so no parameter or option is
        // touched.
        applied = page.SwitchMode(description.ModeCount() == 1 ? 1 : LeadingInt(strings[1]));
        for (int param = 1; applied && param <= description.ParamCount(); ++param) {
            if (page.Param(param).Listed)
                RecallSnapshotParam(page, param, strings);
        }
        for (int option = 1; applied && option <= kRecalledOptions; ++option)
            page.SetOption(option, strings[OptionIndex(description.Form, option)] == "1");
    });
    // Selects once, after the quiet changes. A mode without a first item gives 0: nothing is
    // selected or announced, yet the recall still counts as applied.
    if (const int first = description.Mode(page.Mode()).Items.value(0); applied && first > 0) {
        page.SelectParam(description.ParamOfItem(first));
        emit page.SnapshotRecalled();
    }
    return applied;
}

QString ParamSummaryLine(const QString& name, const QString& value)
{
    constexpr int kTabWidth = 8;
    const QString label = name.toUpper() + ":";
    // The colon counts: "GAIN:" has 5 characters and gets two tabs, "DURATION:" has 9 and gets
    // one, so both values start at column 16.
    return label + (label.size() < kTabWidth ? "\t\t" : "\t") + value;
}

QStringList BuildParamSummary(const Page& page)
{
    QStringList lines;
    for (int param = 1; param <= page.Description().ParamCount(); ++param) {
        if (page.Param(param).InUse())
            lines << ParamSummaryLine(page.Entry(param).Name, page.Param(param).Text().trimmed());
    }
    for (int option = 1; option <= kMaxOptions; ++option) {
        if (!page.Option(option).Ticked || !page.Option(option).Shown)
            continue;
        if (option == 1)
            lines << "Option(s):";
        lines << " " + page.Description().Option(option).Caption();
    }
    return lines;
}

} // namespace kv
