/*
 * Copies the selected cell's output, or the spare file, to the place the user wants, with its
 * related channel files if asked. SaveCurrentFile works from the panel's folder, name and
 * extension and hands over to SaveFileAs when these are incomplete or the name is taken. Both
 * build a Job and pass it through MayWrite, Copy and Record in that order, so nothing is recorded
 * unless the whole copy succeeded. SavedFilePairs expands the job for the overwrite question and
 * for the copy alike, which keeps the two to the same files.
 */
#include "workspace/panels/FileSaver.h"

#include "platform/files/Paths.h"
#include "workspace/filetypes/FileType.h"
#include "workspace/grid/CellNames.h"
#include "workspace/grid/ChannelFiles.h"

#include <utility>

namespace kv {

namespace {

const QString kSaveFilter =
    QStringLiteral("Soundfile(*.wav)|*.wav|Soundfile(*aif)|*.aif|Soundfile(*afc)|*.afc|Soundfile(*aifc)|*.aifc|"
                   "Analysis file(*.ana)|*.ana|Pitch file(*.frq)|*.frq|Transposn file(*.trn)|*.trn|"
                   "Formant file(*.for)|*.for|Envelope file(*.evl)|*.evl|Breakpt file(*.brk)|*.brk|"
                   "Text file(*.txt)|*.txt|Mixfile(*.mix)|*.mix");

const QString kChannelQuestion =
    QStringLiteral("Current file contains channel extension c1. Do you want to save related channels? Yes or No?");

int FilterIndexOf(const QString& extension)
{
    // The result is a place in kSaveFilter counted from 1, where .ana is fifth. The addition holds
    // only while the FileType members from Analysis to Mix keep the order of the filter entries.
    const FileType type = FileTypeOfExt(extension);
    if (type >= FileType::Analysis && type <= FileType::Mix)
        return int(type) + 3;
    if (extension == ".aif")
        return 2;
    if (extension == ".afc")
        return 3;
    return 1;
}

/// "_c1" before the extension, unless the name has it.
QString AsFirstChannel(const QString& target)
{
    return IsFirstChannelFile(target) ? target : PathWithoutExt(target) + "_c1" + ExtensionOf(target);
}

} // namespace

QList<std::pair<QString, QString>> SavedFilePairs(const QString& source, const QString& target, bool withChannels)
{
    QList<std::pair<QString, QString>> pairs{{source, target}};
    if (!withChannels)
        return pairs;
    // The main pair is listed unconditionally, further channels only if their source exists; a
    // missing channel is skipped and does not end the search. Saving a_c1.wav to b_c1.wav adds
    // a_c2.wav to b_c2.wav when a_c2.wav is there.
    for (int channel = 2; channel <= kMaxChannelFiles; ++channel) {
        if (const QString from = ChannelFileName(source, channel); FileExists(from))
            pairs.append({from, ChannelFileName(target, channel)});
    }
    return pairs;
}

void FileSaver::ChooseFolder()
{
    WorkspaceState& state = m_use.State;
    state.Speech.SpeakText("Save Folder Button");
    const Folders& folders = state.Folders;
    QString start = folders.TempDir;
    // The first folder that exists wins: the user's own project folder if that option is on, then
    // the panel's save folder, and the temporary folder if neither will do.
    for (const QString& folder : {state.Options.UseProjdir() && folders.HasOwnProject() ? folders.ProjDir : QString(),
                                  state.Panels.SaveFolder()}) {
        if (!folder.isEmpty() && FolderExists(folder)) {
            start = folder;
            break;
        }
    }
    if (const QString chosen = m_use.User.SelectFolder({.Title = "Select Save Folder", .Folder = start});
        !chosen.isEmpty())
        state.Panels.SaveFolder = AsFolder(chosen);
}

bool FileSaver::SaveCurrentFile()
{
    WorkspaceState& state = m_use.State;
    state.Speech.SpeakText("Save File");
    const PanelState& panel = state.Panels;
    const QString folder = AsFolder(panel.SaveFolder());
    if (panel.SaveName().trimmed().isEmpty() || !FolderExists(folder) ||
        FileExists(folder + panel.SaveName() + panel.SaveExtension()))
        return SaveFileAs();

    std::optional<QString> source = SourceFile(true);
    if (!source)
        return false;
    QString extension = panel.SaveExtension();
    // The one change of type made here: an analysis file can be saved as sound. The synthesis
    // works on the selected cell, so a spare file is left out. A .wav already beside the analysis
    // file is used as it is.
    if (FileTypeOf(*source) == FileType::Analysis && FileTypeOfExt(extension) == FileType::Sound &&
        !panel.UseSpareFile()) {
        if (!FileExists(WithExtension(*source, ".wav")))
            m_use.Convert.SynthesizeAnalysis(m_use.Grid.Selected());
        source = WithExtension(*source, ".wav");
        // Whether the synthesis worked is judged by its file being there.
        if (!FileExists(*source))
            return false;
    }
    // Types are compared, not extensions. If the user agrees, the source's extension replaces the
    // panel's: name "x" with .txt and a .frq source is saved as x.frq.
    if (FileTypeOfExt(extension) != FileTypeOf(*source)) {
        state.Speech.SpeakText("Proposed save file type " + extension + " is not the same as the current file." +
                               "Will use current file type.  OK or CANCEL?");
        if (m_use.User.Ask(BoxKind::Warning,
                           "Proposed SAVE-filetype (" + extension + ") is not the same\nas that of the current file (" +
                               ExtensionOf(*source) + ")\nUsing current file type.",
                           Buttons::OkCancel) != Answer::Ok)
            return false;
        extension = ExtensionOf(*source);
    }

    Job job{.Source = *source, .Target = folder + panel.SaveName() + extension};
    if (IsFirstChannelFile(*source)) {
        state.Speech.SpeakText(kChannelQuestion);
        const Answer answer = m_use.User.Ask(
            BoxKind::Confirmation,
            "==== MULTI-CHANNEL SAVE ====\n\nCurrent file contains _c1 channel extension.\n"
            "Do you want to save related channels: _c2 etc.?\n(Channel extensions are added automatically)",
            Buttons::YesNoCancel);
        if (answer == Answer::Cancel)
            return false;
        job.WithChannels = answer == Answer::Yes;
    }
    // The channel names are derived from the target, so it must carry _c1 itself: "take.wav"
    // becomes "take_c1.wav".
    if (job.WithChannels)
        job.Target = AsFirstChannel(job.Target);
    // Still needed after the early existence test, which saw only the panel's own name; the
    // extension may have changed since, and the channel files were not looked at.
    if (!MayWrite(job) || !Copy(job))
        return false;
    Record(job);
    return true;
}

bool FileSaver::SaveFileAs()
{
    WorkspaceState& state = m_use.State;
    state.Speech.SpeakText("Save File As");
    // While the inputs list is showing, the command saves that list and not a sound or data file.
    if (state.Panels.InputsShowing())
        return SaveInputsListAs();
    const std::optional<QString> source = SourceFile(false);
    if (!source)
        return false;
    Job job{.Source = *source};
    if (IsFirstChannelFile(*source)) {
        state.Speech.SpeakText(kChannelQuestion);
        const Answer answer = m_use.User.Ask(BoxKind::Confirmation,
                                             "=== MULTI-CHANNEL SAVE ===\n\nCurrent file contains _c1 extension.\n"
                                             "Do you want to save related channels?\n\n"
                                             "If YES: ENTER BASE NAME ONLY (no _c1 etc.)",
                                             Buttons::YesNoCancel);
        if (answer == Answer::Cancel)
            return false;
        job.WithChannels = answer == Answer::Yes;
    }

    const PanelState& panel = state.Panels;
    const QString name = panel.SaveName().trimmed().isEmpty() ? ProposedName() : panel.SaveName();
    // The overwrite question comes below, once the names that will really be written are known.
    QString target = m_use.User.SaveFileName({.Title = "Save File As...",
                                              .Folder = DefaultSaveFolder(),
                                              .Filter = kSaveFilter,
                                              .FilterIndex = FilterIndexOf(panel.SaveExtension()),
                                              .FileName = name,
                                              .FilterGivesExt = true});
    if (target.isEmpty())
        return false;
    // A name typed without an extension takes the source's, so it passes the type test below.
    if (ExtensionOf(target).isEmpty())
        target += ExtensionOf(*source);
    // No conversion is offered here, unlike the quick save, which can synthesise a sound from an
    // analysis file.
    if (FileTypeOf(target) != FileTypeOf(*source)) {
        m_use.User.Error("Saving to a different filetype is not possible.\n\n"
                         "Please convert the file to the type you wish to save to,\n"
                         "e.g. convert .ana to .wav if saving to soundfile, etc.");
        return false;
    }
    job.Target = job.WithChannels ? AsFirstChannel(target) : target;
    if (!MayWrite(job) || !Copy(job))
        return false;
    // Taken from the job's target, so an added _c1 shows in the panel too. The next quick save
    // then finds this name in use and comes back to Save As.
    state.Panels.SaveFolder = FolderOf(job.Target);
    state.Panels.SaveName = NameWithoutExt(FileNameOnly(job.Target));
    state.Panels.SaveExtension = ExtensionOf(job.Target);
    Record(job);
    return true;
}

void FileSaver::SavedFileToSource()
{
    const QString saved = m_use.State.Panels.SavedFile();
    if (!FileExists(saved)) {
        m_use.State.Speech.SpeakText("Message: File does not exist!");
        return m_use.User.Note("File does not exist!");
    }
    m_use.State.Speech.SpeakText("Save file to Source");
    m_use.Loader.LoadFile(LoadKind::RowSource, saved);
}

QString FileSaver::ProposedName() const
{
    const CellPos cell = m_use.Grid.Selected();
    const QString source = m_use.Grid.Cell({cell.Row, 0}).InFile;
    // The row's source and the column make the name: prefix "bell" in column 3 gives "bell_3".
    return source.isEmpty() ? QString() : NamePrefix(source) + "_" + QString::number(cell.Col);
}

// `quick` alters only the wording of the spoken message, not which file is chosen. With the spare
// file selected, the cell's output is never used in its place.
std::optional<QString> FileSaver::SourceFile(bool quick)
{
    const WorkspaceState& state = m_use.State;
    if (state.Panels.UseSpareFile()) {
        if (FileExists(state.Panels.SpareFile()))
            return state.Panels.SpareFile();
        m_use.State.Speech.SpeakText(quick ? "Message: No spare file to save!" : "Message: No SPARE FILE to save");
        m_use.User.Note("No SPARE FILE to save!");
        return std::nullopt;
    }
    const QString file = m_use.Grid.Cell(m_use.Grid.Selected()).OutFile;
    if (!file.isEmpty() && FileExists(file))
        return file;
    m_use.State.Speech.SpeakText(quick ? "Message: No CURRENT FILE to save" : "Message: No CURRENT FILE to save!");
    m_use.User.Note("No CURRENT FILE to save!");
    return std::nullopt;
}

bool FileSaver::MayWrite(const Job& job)
{
    // Each target is asked about before the first one is copied, so a refusal leaves no partly
    // saved set. A file that would be saved onto itself needs no question.
    for (const auto& [from, to] : SavedFilePairs(job.Source, job.Target, job.WithChannels)) {
        if (!IsSameFile(from, to) && !m_use.User.MayOverwrite(to))
            return false;
    }
    return true;
}

bool FileSaver::Copy(const Job& job)
{
    bool whole = true;
    for (const auto& [from, to] : SavedFilePairs(job.Source, job.Target, job.WithChannels)) {
        // A file saved onto itself is already where it is wanted.
        if (IsSameFile(from, to))
            continue;
        // Sound bound for any extension but .wav goes through copysfx, even if the source has that
        // extension already; the rest is copied plainly.
        const bool converted = FileTypeOf(from) == FileType::Sound && LowerExtensionOf(to) != ".wav";
        // The copy stands to the left of && so that it still runs after an earlier one has failed.
        // One failure makes the whole save count as failed, though files already copied stay.
        whole = (converted ? m_use.Copier.CopyWithCopysfx(from, to) : m_use.Copier.CopyFilePlain(from, to)) && whole;
    }
    if (!whole)
        m_use.State.Status.State = "File NOT saved to " + job.Target;
    return whole;
}

void FileSaver::Record(const Job& job)
{
    WorkspaceState& state = m_use.State;
    m_use.Grid.OutputUnsaved = false;
    // SavedFileToSource and the pool's AddSavedFile both take their file from here.
    state.Panels.SavedFile = job.Target;
    // The spare file is not the selected cell's output, so that cell's SavedAs is left alone. For
    // a cell's own output, SavedAs is what later lets the pool accept it.
    if (!state.Panels.UseSpareFile()) {
        const CellPos cell = m_use.Grid.Selected();
        m_use.Grid.Edit(cell).SavedAs = job.Target;
        m_use.Display.ShowCellFileName(m_use.Grid.Cell(cell).OutFile, cell);
    }
    QStringList lines{"File " + job.Source + " saved to " + job.Target};
    if (job.WithChannels)
        lines << "Related channels of File " + job.Source + " also saved";
    m_use.History.AddEntry(lines);
    m_use.Recent.MoveRecentToFront(job.Target);
    state.Status.State = "File saved to " + job.Target;
}

bool FileSaver::SaveInputsListAs()
{
    const QString file =
        m_use.User.SaveFile({.Title = "Save File List As...",
                             .Folder = AsFolder(m_use.State.Folders.UserDir),
                             .Filter = "Text File(*.txt)|*.txt|File List(*.lst)|*.lst|All Files(*.*)|*.*",
                             .DefaultExt = ".txt",
                             .FilterGivesExt = true});
    if (file.isEmpty()) {
        m_use.State.Status.State = "SAVE CANCELLED";
        return false;
    }
    m_use.Inputs.SaveInputsList(file);
    return true;
}

QString FileSaver::DefaultSaveFolder() const
{
    const WorkspaceState& state = m_use.State;
    const Folders& folders = state.Folders;
    // A project folder that is really the temporary folder does not count as a place to save.
    if (state.Options.UseProjdir() && FolderExists(folders.ProjDir) && !IsSameFile(folders.ProjDir, folders.TempDir))
        return folders.ProjDir;
    const QString source = m_use.Grid.Cell({m_use.Grid.Selected().Row, 0}).InFile;
    // Here the folder of the row's source comes before the panel's save folder; the temporary
    // folder is the last resort.
    for (const QString& folder : {source.isEmpty() ? QString() : FolderOf(source), state.Panels.SaveFolder()}) {
        if (!folder.isEmpty() && FolderExists(folder))
            return folder;
    }
    return folders.TempDir;
}

} // namespace kv
