/*
 * Runs the presets panel: it picks a presets file for the page's process, lists the presets of
 * that process and its group, and loads, adds, overwrites and deletes them. ShowList builds
 * m_index alongside Names, and m_index leads from a list position back to a record in the file.
 * Changes are made to a PresetFile in memory, written, and then listed afresh, because record
 * numbers shift when records are removed. Data file copies are made before the presets file is
 * written and removed only after it.
 */
#include "processform/presets/Presets.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "processform/page/DatafileNames.h"
#include "processform/page/Page.h"
#include "processform/presets/PresetDatafiles.h"
#include "processform/presets/StoredSettings.h"
#include "processform/session/ProcessForm.h"
#include "workspace/processes/ProcessSet.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace kv {

namespace {

constexpr ProcessSet kPresetGroups[] = {"119, 1193", "126-128", "129-131", "132, 133", "136, 137"};
// Caps the list as well as AddPreset, since a preset beyond it could be stored but not shown.
constexpr int kMostListed = 100;
constexpr auto kPresetsFilter = "Preset files (*.dat)|*.dat";

void TellMissing(Page& page, const QString& lead, const QString& file)
{
    page.Voice.Tell(BoxKind::Note, lead + file + "\ndoes not exist", "Message: " + lead + file + " does not exist");
}

} // namespace

bool SamePresetGroup(int first, int second)
{
    // Two different processes must both be in the same set: 126 and 128 share their presets, 128
    // and 129 do not.
    return first == second || std::ranges::any_of(kPresetGroups, [=](const ProcessSet& group) {
               return group.Contains(first) && group.Contains(second);
           });
}

Presets::Presets(ProcessForm& form, const Settings& settings) : m_page(form.Page), m_settings(settings)
{
    // A reset reads the current file again but does not look for another one.
    connect(&form, &ProcessForm::WasReset, this, &Presets::ListPresets);
    connect(&m_page, &Page::SettingUp, this, [this] {
        // A preset that turns the page to another process of its group stays in its list.
        if (m_applying)
            return;
        // This has to come before ListPresets, because it compares the new process with
        // m_listedProcess, which ShowList then overwrites.
        ChoosePresetsFile();
        ListPresets();
    });
}

void Presets::ChoosePresetsFile()
{
    const QString global = m_page.Switches.UseGlobalPresets() ? m_settings.GlobalPresetsFile : QString();
    const int process = m_page.ProcessNo();
    // The work counts as the same only if the working copy already holds settings of this process
    // and the list was made for its group.
    const bool sameWork = m_page.Snapshots.Slot(Snapshots::kWorkingCopy)[0] == QString::number(process) &&
                          SamePresetGroup(m_listedProcess, process);
    // A file the user opened stays open during the same work, unless a different global presets
    // file is in force.
    if (sameWork && !m_file.isEmpty() && (global.isEmpty() || global == m_file))
        return;

    const QString& user = m_page.Folders.UserDir;
    const QString& function = m_page.Setup.FunctionName;
    const QString own = function + "/" + function + ".dat";
    // Holds when no presets file is found; ShowList replaces it with the folder of the file that
    // is.
    m_page.DatafileFolder = user;
    m_file.clear();
    // The first file that exists wins, in this order. If there is none, m_file stays empty and the
    // list shows "--none--".
    for (const QString& name : QStringList{global, own, "Presets/" + own, "Presets/" + function + ".dat"}) {
        if (const QString path = ResolveStoredPath(name, user); m_file.isEmpty() && FileExists(path))
            m_file = path;
    }
}

bool Presets::Load(PresetFile& file, const QString& path)
{
    const Outcome read = file.Read(path);
    if (!read)
        m_page.Voice.Tell(BoxKind::Error, read.Error);
    return bool(read);
}

void Presets::ListPresets()
{
    PresetFile file;
    // A missing file is no error and gives an empty list. One that cannot be read is reported by
    // Load and then forgotten, so that nothing is saved to it.
    if (FileExists(m_file) && !Load(file, m_file))
        m_file.clear();
    ShowList(file);
}

void Presets::ShowList(const PresetFile& file)
{
    m_listedProcess = m_page.ProcessNo();
    m_index.clear();
    QStringList names;
    const QList<PresetRecord> records = file.Records();
    // The number counts all records in the file, including continuation records and those of other
    // groups, so it can be handed to Remove as it is. If a preset of three records comes first,
    // the next one starts at number 3.
    for (int number = 0; number < records.size() && names.size() < kMostListed; ++number) {
        if (const PresetRecord& record = records[number]; SamePresetGroup(record.ProcessNo, m_listedProcess)) {
            m_index << PreRec{number, record.ProcessNo, record.Name};
            names << record.Name;
        }
    }
    Adding = false;
    // Cleared before Names is replaced, so that an old index never stands beside the new list.
    Selected = -1;
    Names = names;
    Text = names.isEmpty() ? "--none--" : "Presets";
    Description = "";
    DescriptionShown = false;
    if (FileExists(m_file))
        m_page.DatafileFolder = FolderOf(m_file);
}

void Presets::OpenPresetsFile(const QString& path)
{
    PresetFile file;
    // On a read error the previous file and its list stay in place. A path where no file exists is
    // accepted and gives an empty list.
    if (FileExists(path) && !Load(file, path))
        return;
    m_file = path;
    ShowList(file);
}

void Presets::LoadPresets()
{
    const QString path = m_page.Voice.Boxes.OpenFile(
        {.Title = "Load Presets File", .Folder = SettingsFolder(m_page), .Filter = kPresetsFilter});
    if (!path.isEmpty())
        OpenPresetsFile(path);
}

void Presets::NewPresetsFile()
{
    const QString& function = m_page.Setup.FunctionName;
    // The dialog opens in this folder, so it has to exist beforehand.
    EnsureFolder(FunctionFolder(m_page));
    const QString path =
        m_page.Voice.Boxes.SaveFile({.Title = "Enter name for new Presets file",
                                     .Folder = FunctionFolder(m_page),
                                     .Filter = kPresetsFilter,
                                     .FileName = (function.isEmpty() ? "Newpresets" : function) + ".dat",
                                     .DefaultExt = ".dat"});
    // An empty presets file is written at once, because AddPreset asks for a file that exists.
    if (path.isEmpty() || !m_page.Voice.Boxes.Check(PresetFile().Write(path)))
        return;
    m_page.Voice.Tell(BoxKind::Note, "Presetfile " + path + " has been created.",
                      "Message: Preset file " + path + " has been created.");
    OpenPresetsFile(path);
}

std::optional<QList<PresetRecord>> Presets::ReadPreset(const PresetFile& file, int index)
{
    PageVoice& voice = m_page.Voice;
    const PreRec listed = m_index[index];
    const int count = PresetRecordCount(listed.ProcessNo);
    // Near the end of the file mid() returns fewer records than asked for, or none; the checks
    // below tell these cases apart.
    const QList<PresetRecord> records = file.Records().mid(listed.RecordNo, count);

    // The file may have changed since it was listed.
    if (records.isEmpty()) {
        voice.Tell(BoxKind::Note, "Cannot load preset: record-number not recognised.");
    } else if (records[0].ProcessNo != listed.ProcessNo || records.size() < count) {
        voice.Tell(BoxKind::Error, "Reading of preset failed. (Possibly faulty record?) Please try again.",
                   "Message: reading of preset failed.");
    } else if (records[0].Name != listed.Name) {
        voice.Tell(BoxKind::Note, "Cannot read preset: name does not match name in file");
    } else if (std::ranges::count_if(records, &PresetRecord::StartsPreset) > 1) {
        // Only the first record may start a preset. A second start means that the records of the
        // next preset have been reached too early.
        voice.Tell(BoxKind::Error, "Fault reading multiple records");
    } else {
        return records;
    }
    return std::nullopt;
}

void Presets::SelectPreset(int index)
{
    // While a new preset is being entered, a selection would overwrite the name and description
    // already typed.
    if (Adding() || index < 0 || index >= m_index.size())
        return;
    if (!FileExists(m_file))
        return TellMissing(m_page, "Presetfile: ", m_file);
    PresetFile file;
    const auto records = Load(file, m_file) ? ReadPreset(file, index) : std::nullopt;
    if (!records)
        return;

    QStringList settings = FromPresetRecords(*records);
    // The page keeps these values after another presets file is opened, so they must not depend on
    // this file's folder.
    CompleteDatafileNames(settings, FolderOf(m_file));
    // Applying the settings can set up the page for another process. The flag makes the SettingUp
    // handler leave the file and list alone, and it is put back on every way out.
    const QScopedValueRollback applying(m_applying, true);
    ApplySettings(m_page, settings);
    // Selected even when it was refused, so that it can be deleted.
    MarkSelected(index, records->first().Description);
}

void Presets::MarkSelected(int index, const QString& description)
{
    ShowLabel(Names().value(index), description);
    // Set after ShowLabel, which clears the selection.
    Selected = index;
}

void Presets::ShowLabel(const QString& name, const QString& description)
{
    Adding = false;
    Selected = -1;
    Text = name;
    Description = description;
    DescriptionShown = true;
}

bool Presets::HavePresetsFile()
{
    if (FileExists(m_file))
        return true;
    m_page.Voice.SpeakText("Message: No currently selected Presetfile to save preset to."
                           "Please select/create a Presetfile: see File Menu.");
    if (m_page.Voice.Boxes.Confirm(
            "No currently selected or default Presetfile.\nCreate a new default Presetfile for this process?"))
        NewPresetsFile();
    // Looks again instead of assuming success, since the user may have declined or cancelled, or
    // writing may have failed.
    return FileExists(m_file);
}

void Presets::AddPreset()
{
    if (!HavePresetsFile())
        return;
    if (m_index.size() >= kMostListed)
        return m_page.Voice.Tell(BoxKind::Note, "The list is full. Please delete a preset, or start a new Presetfile.");
    // The first call only clears the fields for typing, and the second one saves. Adding is set
    // after ShowLabel because ShowLabel turns it off.
    if (!Adding()) {
        ShowLabel({}, {});
        Adding = true;
        m_page.Status.Help = "NEW PRESET: Enter name in Preset Box and optional description (max 50 chars each)";
        return;
    }
    if (Text().trimmed().isEmpty())
        return m_page.Voice.Tell(BoxKind::Note, "Please enter a Preset Name, then click ADD button");
    if (PresetFile file; Load(file, m_file))
        AppendPreset(file);
}

bool Presets::ValuesFit(const QStringList& settings)
{
    for (int param = 1; param <= m_page.Description().ParamCount(); ++param) {
        const QString& value = settings[Snapshots::ValueIndex(param)];
        // The length of a value that will be copied does not matter, because FreeCopyName gives it
        // a name that fits.
        const bool willBeCopied = m_page.Switches.StorePresetData() && NamesDatafile(m_page, param);
        // The limit is in bytes: 26 letters of two bytes each take 52 and are refused, although
        // there are fewer than 50 of them.
        if (willBeCopied || CutToPresetField(value) == value)
            continue;
        m_page.Voice.Tell(BoxKind::Error, "Parameter " + QString::number(param) + ":\n" + value +
                                              "\nis too long for a preset (max 50 chars). The preset was not saved.");
        return false;
    }
    return true;
}

bool Presets::AppendPreset(PresetFile& file, const QStringList& ownCopies)
{
    const QString folder = FolderOf(m_file);
    // Name and description are taken now because ShowList resets both fields further down.
    const QString name = CutToPresetField(Text().trimmed());
    const QString description = CutToPresetField(Description());
    const bool copying = m_page.Switches.StorePresetData();
    QStringList settings = CurrentSettings(m_page);
    if (!copying)
        ReferToDatafiles(m_page, settings, folder);
    // The lengths are checked first, so that a preset refused for a long value leaves no copied
    // data files behind.
    if (!ValuesFit(settings) || (copying && !StorePresetDatafiles(m_page, settings, folder, name, ownCopies)))
        return false;

    file.Append(ToPresetRecords(settings, name, description));
    if (!m_page.Voice.Boxes.Check(file.Write(m_file)))
        return false;
    ShowList(file);
    // The new preset is last in the file, but not in the list if the list was cut off at its
    // limit. Comparing the names avoids marking another preset as the new one.
    if (Names().last() == name)
        MarkSelected(int(m_index.size()) - 1, description);
    return true;
}

void Presets::DeletePreset()
{
    if (!FileExists(m_file))
        return TellMissing(m_page, "Cannot delete preset in Presetfile: ", m_file);
    PresetFile file;
    const std::optional<QStringList> copies = Selected() >= 0 ? TakeOutSelected(file) : std::nullopt;
    // Nothing on disk has changed up to here, so a failed read or write leaves both the preset and
    // its data files in place.
    if (!copies || !m_page.Voice.Boxes.Check(file.Write(m_file)))
        return;
    ShowList(file);
    // Comes after the write, because the presets files on disk decide which copies are still in
    // use.
    RemovePresetDatafiles(m_page, *copies, FolderOf(m_file));
}

void Presets::OverwritePreset()
{
    if (Selected() < 0 || Text().trimmed().isEmpty())
        return m_page.Voice.Tell(BoxKind::Note, "Select a preset to overwrite.");
    PresetFile file;
    const std::optional<QStringList> copies = TakeOutSelected(file);
    // The old copies are passed on so that files already in the right place are kept. The new
    // version goes to the end of the file, so the preset moves to the end of the list.
    if (!copies || !AppendPreset(file, *copies))
        return;
    // Loading the stored preset makes the page name the new copies before the old ones are
    // deleted. If AppendPreset marked nothing, the index is -1 and the call does nothing.
    SelectPreset(Selected());
    RemovePresetDatafiles(m_page, *copies, FolderOf(m_file));
}

std::optional<QStringList> Presets::TakeOutSelected(PresetFile& file)
{
    const auto records = Load(file, m_file) ? ReadPreset(file, Selected()) : std::nullopt;
    if (!records)
        return std::nullopt;
    // The number of records comes from ReadPreset, which has checked that they belong together, so
    // the neighbouring presets are not touched.
    file.Remove(m_index[Selected()].RecordNo, int(records->size()));
    return CopiesOfRecords(*records, FolderOf(m_file));
}

} // namespace kv
