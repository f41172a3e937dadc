/*
 * Moves settings between the page, flat string lists and preset records, and finds the folders
 * they are kept in. A list holds the process number, the mode, a flag and a value for each
 * parameter up to the process's limit, and then the preset options. ToPresetRecords and
 * FromPresetRecords must agree on this order. Both CurrentSettings and ApplySettings go through
 * the working copy slot and overwrite what it held.
 */
#include "processform/presets/StoredSettings.h"

#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "processform/description/DescriptionReader.h"
#include "processform/page/Page.h"
#include "processform/page/PageSnapshots.h"

#include <algorithm>

namespace kv {

namespace {

QString ProblemOfSettings(const QString& batFolder, const QStringList& settings)
{
    // value() gives an empty string beyond the end of the list, so a list that is too short is
    // refused here instead of being read out of range.
    const std::optional<int> processNo = ToInt(settings.value(0));
    const std::optional<int> mode = ToInt(settings.value(1));
    if (processNo.value_or(0) < 1 || !mode)
        return "they do not begin with a process number and a mode.";
    const LoadedDescription loaded = LoadProcessDescription(batFolder, *processNo);
    if (!loaded.Found())
        return "there is no parameter page for process " + settings[0] + ".";

    const ProcessDescription& description = loaded.Description;
    // A process with one mode ignores the stored mode. Otherwise 0 or less counts as mode 1, and
    // with three modes a stored 4 is refused.
    const int pageMode = description.ModeCount() == 1 ? 1 : std::max(*mode, 1);
    if (pageMode > description.ModeCount())
        return "the process has no mode " + settings[1] + ".";
    for (const int item : description.Mode(pageMode).Items) {
        if (const int param = description.ParamOfItem(item); Snapshots::ValueIndex(param) >= settings.size())
            return "they end before parameter " + QString::number(param) + ".";
    }
    return {};
}

} // namespace

QStringList CurrentSettings(Page& page)
{
    StoreSnapshot(page, Snapshots::kWorkingCopy);
    return page.Snapshots.Slot(Snapshots::kWorkingCopy);
}

bool ApplySettings(Page& page, const QStringList& settings)
{
    // Checked before the slot is overwritten, so refused settings leave the page and its working
    // copy as they were.
    if (const QString problem = ProblemOfSettings(page.Folders.BatDir, settings); !problem.isEmpty()) {
        page.Voice.Tell(BoxKind::Error, "These settings cannot be used: " + problem);
        return false;
    }
    page.Snapshots.SetSlot(Snapshots::kWorkingCopy, settings);
    page.Preview.Valid = false;
    return RecallSnapshot(page, Snapshots::kWorkingCopy);
}

int PresetRecordCount(int processNo)
{
    // Rounds up: a limit of 25 parameters needs (25 + 9) / 10 = 3 records, and a limit of 20 needs
    // 2.
    return (ParamLimit(DescriptionKind(processNo)) + kEntriesPerRecord - 1) / kEntriesPerRecord;
}

QList<PresetRecord> ToPresetRecords(const QStringList& settings, const QString& name, const QString& description)
{
    const int processNo = LeadingInt(settings[0]);
    const int params = ParamLimit(DescriptionKind(processNo));
    QList<PresetRecord> records(PresetRecordCount(processNo), PresetRecord{.Name = name});
    // Replaces the whole first record, so it has to come before the entries are filled in. The
    // others keep process number 0, which marks them as continuations.
    records[0] = {processNo, LeadingInt(settings[1]), name, description};
    for (int param = 1; param <= params; ++param) {
        // Parameter 13 goes to record 1, entry 2, both counted from 0.
        records[(param - 1) / kEntriesPerRecord].Entries[std::size_t(param - 1) % kEntriesPerRecord] = {
            LeadingInt(settings[Snapshots::FlagIndex(param)]), settings[Snapshots::ValueIndex(param)]};
    }
    // The options follow directly after the value of the last parameter, so the list must reach
    // that far.
    int index = Snapshots::ValueIndex(params);
    for (bool& ticked : records[0].Options)
        ticked = settings[++index] == "1";
    return records;
}

QStringList FromPresetRecords(const QList<PresetRecord>& records)
{
    // The list of records must not be empty.
    const PresetRecord& first = records.first();
    QStringList settings{QString::number(first.ProcessNo), QString::number(first.Mode)};
    for (const PresetRecord& record : records) {
        for (const PresetEntry& entry : record.Entries)
            settings << QString::number(entry.IsDatafile) << entry.Value;
    }
    // Drops the unused entries of the last record, so that the options land where ToPresetRecords
    // looks for them. With a limit of 25, three records bring 30 entries and the last five go.
    settings.resize(Snapshots::ValueIndex(ParamLimit(DescriptionKind(first.ProcessNo))) + 1);
    for (const bool ticked : first.Options)
        settings << (ticked ? "1" : "0");
    return settings;
}

QString FunctionFolder(const Page& page)
{
    return AsFolder(ResolveStoredPath(page.Folders.UserDir + page.Setup.FunctionName));
}

QString SettingsFolder(const Page& page)
{
    const QString& function = page.Setup.FunctionName;
    // The first folder that exists is taken, from the most specific to the shared one, and failing
    // these the user's folder.
    for (const QString& name : QStringList{function, "Presets/" + function, "Presets"}) {
        if (const QString folder = ResolveStoredPath(page.Folders.UserDir + name); FolderExists(folder))
            return AsFolder(folder);
    }
    return page.Folders.UserDir;
}

} // namespace kv
