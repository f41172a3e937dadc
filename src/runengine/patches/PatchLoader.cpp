/*
 * Puts a saved patch on the grid in place of what is there, or a one-row patch into an empty row,
 * and starts it when nothing stands in the way. Both paths read the patch and check its commands,
 * make room on the grid, clear, unpack files and cells, and then settle which batches stay in the
 * temporary folder. The order matters: those checks come before clearing, and scripts are settled
 * after unpacking, because that step compares the unpacked files with the placed records. The
 * preview setting in the shared state keeps a loaded patch from being run.
 */
#include "runengine/patches/PatchLoader.h"

#include "platform/command/CommandLine.h"
#include "platform/files/FileOperations.h"
#include "platform/files/Outcome.h"
#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "platform/observe/Watched.h"
#include "platform/text/Text.h"
#include "runengine/command/CellCommand.h"
#include "runengine/patches/PatchPlaces.h"
#include "runengine/patches/PatchUnpacker.h"
#include "runengine/patchfiles/CellFile.h"
#include "runengine/patchfiles/PatchCalls.h"
#include "runengine/patchfiles/PatchContents.h"
#include "runengine/patchfiles/SubPatches.h"
#include "runengine/recipe/CellCalls.h"
#include "runengine/recipe/CellKinds.h"
#include "runengine/recipe/CellOrder.h"
#include "runengine/recipe/RecipeFiles.h"
#include "runengine/scripts/HelperScripts.h"
#include "runengine/scripts/ScriptText.h"
#include "workspace/grid/CellNames.h"
#include "workspace/grid/CellRec.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessTables.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace kv {

namespace {

// The words end a line such as "A2: a Csound script" in the question that SettleScripts asks. The
// default keeps that line readable for a process that is not named here.
QString OutsideScriptKind(int process)
{
    switch (process) {
    case process::UserBatch:
        return "a batch script of the user's";
    case process::CsoundSynthesis:
    case process::CsoundOneInput:
    case process::CsoundSeveralInputs:
        return "a Csound script";
    case process::Paulstretch:
        return "the Csound script of a Paulstretch";
    default:
        return "a batch that its cell does not describe";
    }
}

/// A batch as far as it says what to do here: scripts saved elsewhere name other folders and end their lines
/// otherwise, and a cell copied to another place names its own place where the batch was given it.
QString ScriptCanon(const QString& text, const Folders& folders)
{
    // The PATH line names the folders of the installation that wrote the batch. Putting this
    // installation's line in its place on both sides of the comparison keeps that line from making
    // two batches differ.
    static const QRegularExpression pathLine(R"(^\s*PATH[ =].*$)", QRegularExpression::MultilineOption |
                                                                       QRegularExpression::CaseInsensitiveOption);
    QString canon = WithoutTempFolders(text);
    canon.replace("\r\n", "\n").replace('\\', '/').replace(pathLine, PathLine({folders.CDPDir, folders.CsoundDir}));
    static const QRegularExpression blanks(R"([ \t]+)");
    static const QRegularExpression place(R"(^set (n|/a o|o)=.*$)", QRegularExpression::CaseInsensitiveOption);
    QStringList lines = canon.split('\n');
    // Blanks are evened out and the ends trimmed before the place is sought, because that pattern
    // starts at the line's first character and expects single blanks. "  set  /a o=3" becomes "set
    // /a o=3" and then "set place", so batches written for two different places can compare equal.
    for (QString& line : lines)
        line = line.replace(blanks, " ").trimmed().replace(place, "set place");
    // Empty lines go last, once trimming has also emptied the lines that held nothing but blanks.
    lines.removeAll(QString());
    return lines.join('\n');
}

/// True when the text stands for nothing but literal values on a batch line. A patch saved on Windows names its
/// folders with "\", which means nothing more there.
bool IsLiteral(const QString& stored)
{
    // The text is split into values, which are quoted anew and joined with single blanks; it
    // passes when the result equals the stored text. Whatever the splitting drops or reads
    // otherwise shows up as a difference. simplified() evens out the stored blanks, so that wider
    // spacing between two values does not fail by itself.
    const QString text = QString(stored).replace('\\', '/');
    QStringList words;
    for (const QString& value : SplitArguments(text)) {
        // A value that cannot be written as one quoted word has no literal form, so the whole text
        // fails.
        const std::optional<QString> word = QuoteArgument(value);
        if (!word)
            return false;
        words << *word;
    }
    return words.join(' ') == text.simplified();
}

// The plain-name test comes first, so that FindProgram is asked about a bare name and not a path.
// A leading '~' is refused because the files that a patch unpacks into the temporary folder bear
// such names. Helper scripts match in either case and with or without their extension, so "Foo"
// finds "foo.bat".
bool IsOwnProgram(const QString& name, const Folders& folders)
{
    const QStringList helpers = HelperScriptNames();
    return IsPlainFileName(name) && !name.startsWith('~') &&
           (!FindProgram(folders.CDPDir, name).isEmpty() || helpers.contains(name, Qt::CaseInsensitive) ||
            helpers.contains(name + ".bat", Qt::CaseInsensitive));
}

/// A cell's batch is written from its command, so the command may hold only a program of the installation and
/// literal values; anything else would run whatever the patch's author wrote there.
Outcome CheckCommands(const SavedPatch& patch, const Folders& folders)
{
    for (const StoredCell& cell : patch.Cells) {
        const TCellRec& record = cell.Record;
        const int process = record.ProcessNo().value_or(0);
        // These cells are not held to the rule for commands, since what they run is a patch or a
        // script; SettleScripts puts those to the user after unpacking.
        if (process == process::PatchCell || RunsOutsideScript(process))
            continue;
        // A program text that starts with '#' holds several commands divided by '|', and the part
        // before the first '|' is not one of them: "#2|modify speed|distort" gives "modify speed"
        // and "distort". Parameters, flags and second input files are then divided the same way.
        // Without the '#' a '|' stays in the text, and IsLiteral has to judge it.
        const bool several = record.Program.trimmed().startsWith('#');
        const auto sets = [several](const QString& text) { return several ? text.split('|') : QStringList{text}; };
        const QStringList programs = sets(several ? record.Program.section('|', 1) : record.Program);
        const QString name = CellName(cell.Place) + ": \"";
        // The texts of the whole cell are tested here, before the program names, so the loop below
        // works on programs that are known to be literal.
        for (const QString& text : programs + sets(record.Params) + sets(record.Flags) + sets(record.Infile2)) {
            if (!IsLiteral(text))
                return Outcome::Failure(name + text + "\" is not a command of a CDP program.");
        }
        for (const QString& program : programs) {
            // Such an entry is not looked up as a program, but its text has already been through
            // IsLiteral above.
            if (RepeatsEntryBefore(program))
                continue;
            // The first word alone has to be a program; the words after it are held to being
            // literal and no more. A cell without a program has no first word and passes.
            if (const QString word = SplitArguments(program).value(0); !word.isEmpty() && !IsOwnProgram(word, folders))
                return Outcome::Failure(name + word + "\" is not one of the CDP programs.");
        }
    }
    return Outcome::Success();
}

} // namespace

void PatchLoader::ChoosePatchToLoad()
{
    // Asked before the dialog opens, so that the user does not pick a file in vain. LoadPatch asks
    // again because it can be called directly.
    if (RefusedWhileCopying(m_use.State, m_use.User))
        return;
    if (const QString file = AskPatchToLoad(m_use.State, m_use.User); !file.isEmpty())
        LoadPatch(file);
}

// A refusal before ClearForLoad leaves the present patch on the grid. A failure after it clears a
// second time, so that a half-unpacked patch does not stay there, and the patch that was there
// before is not brought back.
bool PatchLoader::LoadPatch(const QString& file)
{
    WorkspaceState& state = m_use.State;
    if (RefusedWhileCopying(state, m_use.User))
        return false;
    SavedPatch patch{.Path = {QFileInfo(ResolveStoredPath(file)).absoluteFilePath()}};
    const QString name = patch.Path.Name();
    state.Speech.SpeakText("Loading Patch " + name);
    // This goes before the folder test, because a save that was cut short may not have its files
    // in place yet.
    FinishInterruptedSaves(FolderOf(patch.Path.File));
    if (!FolderExists(patch.Path.Folder())) {
        state.Speech.SpeakText("Message: Folder of associated files does not exist.Cannot load patch.");
        m_use.User.Error("LOAD PATCH: folder of associated files does not exist.\nCannot load Patch " + name,
                         kMainPlace);
        return false;
    }
    // Reading comes first since it supplies the row and column counts; a patch that cannot be read
    // asks nothing about the grid's size.
    if (!ReadPatch(patch) || !MakeRoom(patch.PatchRowCount(), patch.PatchColCount()))
        return false;

    ClearForLoad();
    state.Status.State = "LOAD/RUN PATCH: " + name;
    state.Status.Caption = kCaptionBase + "LOAD/RUN PATCH " + name;
    // Unpack has to come first: SettleScripts reads the batches that it copies and the records
    // that it places. A cancelled question about the scripts ends here like a failed unpacking.
    if (!m_use.User.Check(PatchUnpacker(patch, state.Folders, m_use.Grid).Unpack(), kMainPlace) ||
        !SettleScripts(OccupiedCells(m_use.Grid), name)) {
        ClearForLoad();
        state.Status.State = "PATCH " + name + " NOT LOADED";
        return false;
    }
    // The folder and name are set before ShowPatchDescription, which finds the patch file through
    // them.
    state.Patch.PatchFolder = FolderOf(patch.Path.File);
    state.Patch.PatchName = name;
    ShowPatchDescription();
    state.Patch.PatchLoaded = true;
    state.Patch.WholePatch = true;
    m_use.Runs.SavedResultsHold = true;

    // The run list is taken over even when the patch will not start by itself, because the RUN
    // button needs it later.
    const bool runnable = TakeRunList(patch);
    m_use.Navigator.SelectGridCell(patch.Cells.first().Place);
    // In a preview nothing is asked about sources and nothing runs. Otherwise SourcesAreSettled
    // stands before runnable, so that missing sources are reported even for a patch that waits for
    // the RUN button. The patch counts as loaded in each case.
    if (state.Patch.PatchPreview())
        state.Status.State = kSelectProcessStatus;
    else if (SourcesAreSettled() && runnable)
        RunLoaded(patch.Path);
    return true;
}

// An occupied row or a pending copy is refused before the dialog opens. ImportRow erases the row
// later on, so this test is what keeps an occupied row's cells from being lost.
void PatchLoader::ImportSingleRow(int row)
{
    if (m_use.Grid.RowOccupied(row))
        return m_use.User.Note("Row is occupied.\nPlease click on empty row and try again.");
    if (m_use.State.Patch.CopyPending())
        return m_use.User.Error(
            "COPY OPERATION IN PROGRESS.\nPlease click destination cell, or Cancel Button and try again.", kMainPlace);
    emit m_use.State.Player.ClosePlayer();
    const QString file = m_use.User.OpenFile({.Title = "Load Patch Row",
                                              .Folder = PatchesFolder(m_use.State.Folders),
                                              .Filter = "Patch Files(.knp)|*.knp|Text Files(.txt)|*.txt"});
    if (!file.isEmpty())
        ImportRow({file}, row);
}

// When the file is not there, the description in the state is left as it stands.
void PatchLoader::ShowPatchDescription()
{
    if (FileExists(CurrentPatchFile()))
        m_use.State.Patch.PatchDescription = ReadPatchDescription(CurrentPatchFile());
}

void PatchLoader::ViewPatchFile()
{
    if (FileExists(CurrentPatchFile()))
        m_use.Report.ShowLines(LinesOf(CurrentPatchFile()));
    else
        m_use.User.Note("No current patch file to view");
}

// The parts are joined without a separator, so PatchFolder has to end in a slash.
QString PatchLoader::CurrentPatchFile() const
{
    const PatchState& patch = m_use.State.Patch;
    return ResolveStoredPath(patch.PatchFolder + patch.PatchName() + kPatchExtension);
}

bool PatchLoader::ReadPatch(SavedPatch& patch)
{
    // One outcome carries both steps, so the commands are checked only after a good read, and the
    // first error is the one that the user sees.
    Outcome read = patch.Read(m_use.State.Folders.TempDir);
    if (read)
        read = CheckCommands(patch, m_use.State.Folders);
    if (!read)
        m_use.User.Error("Cannot load Patch " + patch.Path.Name() + '\n' + read.Error, kMainPlace);
    return bool(read);
}

bool PatchLoader::MakeRoom(int rows, int columns)
{
    const GridModel& grid = m_use.Grid;
    // The question comes up when either count is too small. The larger of each pair is then taken,
    // so the grid does not shrink: a grid of 30 rows by 10 columns and a patch of 5 by 14 give 30
    // by 14. A resize that fails counts as a refusal.
    if (rows <= grid.RowCount() && columns <= grid.ColCount())
        return true;
    return m_use.User.Ask(BoxKind::Warning,
                          "------------------- LOAD PATCH ------------------- \n"
                          "Patch has more rows or columns than the Patchgrid.\n"
                          "Resize the Patchgrid?  (YES)\nOr cancel patch load? (NO / CANCEL) ",
                          Buttons::YesNoCancel, kMainPlace) == Answer::Yes &&
           m_use.Navigator.ResizeGrid(std::max(rows, grid.RowCount()), std::max(columns, grid.ColCount()));
}

void PatchLoader::ClearForLoad()
{
    // The old sources go whatever the tick says, since their files do.
    Watched<bool>& withSources = m_use.State.Patch.IncludeSource;
    const bool ticked = withSources();
    withSources = true;
    m_use.Clearer.ClearPatch();
    m_use.Eraser.EraseTempFiles();
    // Leftover files bring a warning but do not stop the load.
    if (!m_use.Clearer.PatchIsEmpty())
        m_use.User.Warn("LOAD PATCH: previous patch files may not all be cleared.\n"
                        "See Report Window for possible filename.\n\n"
                        "N.B. If the problem file is a source, the patch may be run with that file.",
                        kMainPlace);
    // The user's own tick has to be back before SourcesAreSettled reads it to choose its question.
    withSources = ticked;
}

bool PatchLoader::SettleScripts(const QList<CellPos>& cells, const QString& name)
{
    const QString& temp = m_use.State.Folders.TempDir;
    // One entry stands for one thing to ask about. A cell can have two, one for its batch and one
    // for the patch that it runs, and each is then settled by itself.
    struct Own {
        CellPos Cell;
        QString Why;
        /// The batch that the patch brought, where it differs from the one written anew.
        std::optional<QByteArray> Brought;
    };
    QList<Own> own;
    for (const CellPos cell : cells) {
        const TCellRec& record = m_use.Grid.Cell(cell);
        const int process = record.ProcessNo().value_or(0);
        const QString batch = CellBatchPath(temp, cell);
        // The brought batch is read before the switch, because RebuildBatch writes to the same
        // path and its contents would be gone.
        std::optional<QByteArray> brought = ReadBytes(batch);
        switch (m_use.Cells.BatchOf(cell)) {
        case CellBatch::None:
            break;
        case CellBatch::Outside:
            own << Own{cell, OutsideScriptKind(process), std::nullopt};
            break;
        case CellBatch::Record:
            // What runs is always the batch written anew, so a patch whose batches say the same asks nothing.
            if (!m_use.Cells.RebuildBatch(cell))
                EraseFile(batch);
            else if (brought && ScriptCanon(DecodeText(*brought), m_use.State.Folders) !=
                                    ScriptCanon(LinesOf(batch).join('\n'), m_use.State.Folders))
                own << Own{cell, "a batch that is not the one its cell describes", std::move(brought)};
            break;
        }
        // This stands outside the switch because a cell may run a patch of its own whatever kind
        // of batch it has.
        if (const QString subPatch = SubPatchOf(record); !subPatch.isEmpty())
            own << Own{cell, "the scripts of the patch " + subPatch + " that it runs", std::nullopt};
    }
    if (own.isEmpty())
        return true;

    QStringList lines;
    for (const Own& script : own)
        lines << "   " + CellName(script.Cell) + ": " + script.Why;
    const Answer answer = m_use.User.Ask(
        BoxKind::Warning,
        "------------------- LOAD PATCH ------------------- \n"
        "The patch " +
            name + " brings scripts of its own:\n" + lines.join('\n') +
            "\n\nThey run with your rights and can change any file of yours. Open and run them only when you "
            "trust whoever made the patch.\n\n"
            "YES: load the patch with its own scripts.\n"
            "NO: load it with only the batches that its cells describe; the cells that need scripts of their own "
            "are not run.\n"
            "CANCEL: do not load the patch.",
        Buttons::YesNoCancel, kMainPlace);
    // Nothing is undone here; the callers clear what they unpacked.
    if (answer == Answer::Cancel)
        return false;
    for (const Own& script : own) {
        const QString batch = CellBatchPath(temp, script.Cell);
        // The batch written anew is on disk at this point, so YES has to put the brought bytes
        // back over it.
        if (answer == Answer::Yes && script.Brought)
            m_use.User.Check(WriteBytes(batch, *script.Brought), kMainPlace);
        // After NO, a cell with a brought batch needs no more work, since the one written from its
        // record is already in place. What goes on from here is a script that no record describes,
        // and it is erased.
        if (answer == Answer::Yes || script.Brought)
            continue;
        if (const QString subPatch = SubPatchOf(m_use.Grid.Cell(script.Cell)); !subPatch.isEmpty())
            EraseFolder(temp + subPatch);
        else
            EraseFile(batch);
    }
    return true;
}

bool PatchLoader::TakeRunList(const SavedPatch& patch)
{
    RunOrder& runList = m_use.Grid.RunList;
    // A stored run list is taken as it is and makes the patch runnable, however many rows it has.
    runList.SetNames(ReadRunList(patch.Path.File));
    if (!runList.Names().isEmpty())
        return true;

    // Several rows in an unknown order wait for the RUN button.
    for (const StoredCell& cell : patch.Cells)
        runList.AddToRunList(CellName(cell.Place));
    // Cells in rows 1 and 3 make two rows, so such a patch without a run list is not started by
    // itself.
    return patch.Rows().size() == 1 && patch.PatchColCount() > 0;
}

// Besides listing, this brings sources back: RestoreSource is called for each row with a source of
// its own, and a name is listed when that fails. It therefore has to run before the patch does,
// even if the list is not shown.
QStringList PatchLoader::FindMissingSources()
{
    const GridModel& grid = m_use.Grid;
    QStringList missing;
    for (int row = 1; row <= grid.RowCount(); ++row) {
        const TCellRec& source = grid.Cell({row, 0});
        // A source that the run itself writes cannot be missing beforehand. A recording is the
        // exception and is looked for like a file, although its process writes a row source.
        const bool madeByRun = WritesRowSource(source.ProcessNo().value_or(0)) && source.ProcessNo() != process::Record;
        if (RowHasOwnSource(grid, row) && !madeByRun && !m_use.Cells.RestoreSource({row, 0}))
            missing << FileNameOnly(source.OutFile) + (source.InFile.isEmpty() ? "" : "  (" + source.InFile + ')');
    }
    return missing;
}

bool PatchLoader::SourcesAreSettled()
{
    WorkspaceState& state = m_use.State;
    const QString missing = FindMissingSources().join('\n');
    // This status suits the answers that leave the patch waiting; when it does run, RunLoaded
    // replaces it.
    state.Status.State = "Replace source file(s), then click RUN button to run patch.";
    state.Speech.SpeakText("Replace source files, then RUN patch.");

    // YES means that the user wants to put in other sources, so it gives false and the patch
    // waits. NO runs it even when the list of missing sources is not empty.
    if (!state.Patch.IncludeSource())
        return !m_use.User.Confirm("--------- REPLACE SOURCE FILE(S)? ---------\n"
                                   "YES: load new source file(s) as desired,\n"
                                   "     then click RUN button to run patch.\n\n"
                                   "NO:  run the patch with original patch sources.\n"
                                   "Any missing sources are listed below:\n" +
                                       missing,
                                   Buttons::YesNo, kMainPlace);
    if (!missing.isEmpty())
        m_use.User.Warn("************ PLEASE SUPPLY SOURCES ************\n"
                        "To run this patch, please provide the following\n"
                        "source files, then click the RUN button:\n" +
                            missing,
                        kMainPlace);
    return missing.isEmpty();
}

void PatchLoader::RunLoaded(const PatchPath& path)
{
    m_use.State.Status.State = "RUNNING PATCH: " + path.Name();
    m_use.Runs.RunWholePatch();
}

// The patch is read and its size checked before the row is touched. Cells in other rows stay where
// they are, also when the scripts are refused.
void PatchLoader::ImportRow(const PatchPath& path, int row)
{
    WorkspaceState& state = m_use.State;
    const QString name = path.Name();
    const QString refusal = "Cannot load patch row " + name + " :\n";
    state.Speech.SpeakText("Loading Single-Row Patch " + name);
    state.Status.State = "LOADING SINGLE-ROW PATCH: " + name + " TO ROW " + RowLetter(row);
    FinishInterruptedSaves(FolderOf(path.File));
    if (!FolderExists(path.Folder())) {
        state.Speech.SpeakText("Message: Folder of associated files does not exist.Cannot load patch row.");
        return m_use.User.Note(refusal + "Folder of associated files does not exist.");
    }

    SavedPatch patch{.Path = path};
    if (!ReadPatch(patch))
        return;
    if (patch.Rows().size() > 1)
        return m_use.User.Note(refusal + "Patch folder appears to contain more than one row.");
    // The target row's number is what the grid must reach, not the patch's own row count: a patch
    // going to row 12 of a ten-row grid needs two rows more.
    if (!MakeRoom(row, patch.PatchColCount()))
        return;

    // What an earlier chain left in this row would pass for the results of the new one.
    for (CellPos cell{row, 0}; m_use.Grid.Contains(cell); cell = cell.Right())
        m_use.Eraser.EraseWholeCell(cell);
    if (!m_use.User.Check(PatchUnpacker(patch, state.Folders, m_use.Grid).UnpackToRow(row), kMainPlace))
        return;
    // Only this row's cells are looked at, so the batches of the other rows are neither rewritten
    // nor asked about. A cancel empties the row again.
    if (!SettleScripts(CellsOfRow(m_use.Grid, row), name)) {
        for (CellPos cell{row, 0}; m_use.Grid.Contains(cell); cell = cell.Right())
            m_use.Eraser.EraseWholeCell(cell);
        return;
    }
    for (const CellPos cell : CellsOfRow(m_use.Grid, row))
        m_use.Grid.RunList.AddToRunList(CellName(cell));
    // A patch imported into the first row gives the grid its name and folder; in a lower row it
    // leaves those as they are.
    if (row == 1) {
        state.Patch.PatchFolder = FolderOf(path.File);
        state.Patch.PatchName = name;
    }

    // The source has to be back before the row is run below. A preview does neither.
    if (!state.Patch.PatchPreview())
        m_use.Cells.RestoreSource({row, 0});
    m_use.Navigator.SelectGridCell({row, 0});
    if (!state.Patch.PatchPreview())
        m_use.Runs.RunRowChecked({row, 0});
}

} // namespace kv
