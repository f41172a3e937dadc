/*
 * Loads and saves the page's settings as parameter files and writes a readable summary of them as
 * text. Loading hands the strings of the file to ApplySettings, which may refuse them; the presets
 * panel is touched only after that has succeeded. Saving takes the settings from the page, has the
 * data files copied beside the chosen path, and then writes the file with the names of the copies.
 * Cancelling a file dialog ends a command without a message.
 */
#include "processform/presets/SettingsFiles.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "processform/page/Page.h"
#include "processform/page/PageSnapshots.h"
#include "processform/paramfile/ParamFile.h"
#include "processform/presets/PresetDatafiles.h"
#include "processform/presets/Presets.h"
#include "processform/presets/StoredSettings.h"

#include <QDate>

namespace kv {

namespace {

const QString kTextFilter = "Textfiles (*.txt)|*.txt|Any files (*.*)|*.*";
// Built from kTextFilter, which must stay above it: constants in one source file are initialised
// in the order they are written.
const QString kParamFilter = "Parameter files (*.prm)|*.prm|" + kTextFilter;

// Cancelling gives an empty description and does not stop the save. simplified() turns line breaks
// and runs of spaces into single spaces, so the description stays on one line.
QString AskDescription(Dialogs& boxes)
{
    return boxes.InputQuery("ADD A PRESET DESCRIPTION?", "Enter the description and hit OK\nor choose CANCEL", {})
        .value_or(QString())
        .simplified();
}

QStringList SettingsText(const Page& page, const QString& function)
{
    // One form whatever the locale, which reads the same in every country and sorts by date.
    const QString date = QDate::currentDate().toString(Qt::ISODate);
    QStringList lines{"\t\tKELVARINOTE SETTINGS FILE (Date: " + date + ")", "", "Process:\t" + function,
                      page.Status.Command()};
    // Parameters that are not listed are left out, while a listed one that is switched off appears
    // as "NO".
    for (int param = 1; param <= page.Description().ParamCount(); ++param) {
        if (const ParamState& state = page.Param(param); state.Listed)
            lines << ParamSummaryLine(page.Entry(param).Name, state.On ? state.Text().trimmed() : "NO");
    }
    for (int option = 1; option <= kPresetOptions; ++option) {
        if (page.Option(option).Ticked)
            lines << "OPTION" + QString::number(option) + ":\tYES";
    }
    return lines;
}

} // namespace

void LoadParamFile(Page& page, Presets& presets, const QString& path)
{
    const std::optional<ParamFile> file = ReadParamFile(path, page.Folders.TempDir, DataFileNames::TemporaryKept);
    // The message is for a file that exists but cannot be read; a missing one is passed over
    // silently here.
    if (!file && FileExists(path))
        page.Voice.Tell(BoxKind::Error, path + "\ncannot be read.");
    // ApplySettings has to stand before the other tests, since the settings are to be applied
    // whether or not there is a description. A file from the temporary folder leaves the panel's
    // label alone.
    if (file && ApplySettings(page, file->Strings) && file->Description &&
        !IsSameFile(FolderOf(path), page.Folders.TempDir))
        presets.ShowLabel(NameWithoutExt(path), *file->Description);
}

void ChooseAndLoadParamFile(Page& page, Presets& presets)
{
    const QString path = page.Voice.Boxes.OpenFile(
        {.Title = "Load Parameter File", .Folder = SettingsFolder(page), .Filter = kParamFilter});
    if (!path.isEmpty())
        LoadParamFile(page, presets, path);
}

void SaveParamFile(Page& page)
{
    Dialogs& boxes = page.Voice.Boxes;
    EnsureFolder(FunctionFolder(page));
    const QString path = boxes.SaveFile({.Title = "Save Parameter File",
                                         .Folder = SettingsFolder(page),
                                         .Filter = kParamFilter,
                                         .DefaultExt = ".prm",
                                         .FilterGivesExt = true});
    if (path.isEmpty())
        return;

    QStringList settings = CurrentSettings(page);
    // If a parameter file is being replaced, the data files it names count as its own, so those
    // already in place are kept rather than copied under a new number. With no readable file
    // there, the list is empty.
    const auto replaced = ReadParamFile(path, page.Folders.TempDir, DataFileNames::Completed).value_or(ParamFile{});
    // Must come before WriteParamFile, because it changes the settings to name the copies. If
    // copying fails, the parameter file is not written.
    if (!StorePresetDatafiles(page, settings, FolderOf(path), NameWithoutExt(path), replaced.Strings))
        return;
    const bool shortForm = DescriptionKind(page.ProcessNo()) == DescriptionForm::Short;
    // No description is asked for when the file name contains "~".
    const QString description = FileNameOnly(path).contains('~') ? QString() : AskDescription(boxes);
    boxes.Check(WriteParamFile(path, PagePairs(settings, shortForm), description));
}

void SaveSettingsText(Page& page)
{
    // The page's label stands in where the function has no name, both in the text and in the
    // offered file name.
    const QString function = page.Setup.FunctionName.isEmpty() ? page.FunctionLabel.trimmed() : page.Setup.FunctionName;
    EnsureFolder(FunctionFolder(page));
    const QString path = page.Voice.Boxes.SaveFile({.Title = "Save Settings to Text",
                                                    .Folder = FunctionFolder(page),
                                                    .Filter = kTextFilter,
                                                    .FileName = function + ".txt",
                                                    .DefaultExt = ".txt"});
    if (!path.isEmpty())
        page.Voice.Boxes.Check(WriteLines(path, SettingsText(page, function)));
}

} // namespace kv
