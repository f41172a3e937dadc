/*
 * Makes a user's file the source of a grid row by copying it into the temporary folder and
 * rewriting the row's cell in column 0. LoadRowSource checks the file against the row,
 * SetRowSource does the copying and then changes the grid, and CopySource holds the old files in a
 * SetAside until the new copy has proved readable. An empty result passes up through all three and
 * means that nothing was loaded. SetRowSource also notes whether a row with processes got another
 * source, which ExplainReplacement uses up later.
 */
#include "workspace/files/RowSources.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "runengine/conversions/Conversions.h"
#include "workspace/files/FileFaults.h"
#include "workspace/files/SetAside.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processes/ProcessFileTypes.h"
#include "workspace/processes/ProcessNumbers.h"

#include <utility>

namespace kv {
namespace {

/// The file, and its second channel when it is the first of a pair.
QStringList WithSecondChannel(const QString& file)
{
    // The partner's name is worked out first but counts only if the file is a first channel and
    // the partner exists, so a lone first channel is loaded as a single file.
    const QString second = ResolveStoredPath(SecondChannelName(file));
    return IsFirstChannelFile(file) && FileExists(second) ? QStringList{file, second} : QStringList{file};
}

/// Every script looks for a cell's sound under ".wav".
QString CellExtensionFor(const QString& file)
{
    return FileTypeOf(file) == FileType::Sound ? ".wav" : LowerExtensionOf(file);
}

} // namespace

QString RowSources::LoadRowSource(const QString& file)
{
    const CellPos source = m_grid.Selected().Source();
    // Set before the checks, so the next dialog starts in this folder even if the file is refused.
    if (FolderExists(FolderOf(file)))
        LastOpenFolder = FolderOf(file);
    if (!RowMayTake(source.Row, file) || !FirstProcessAccepts(source.Row, file))
        return {};
    // Must be read before SetRowSource, which overwrites the cell's record.
    const bool wasNullCell = m_grid.Cell(source).ProcessNo() == process::NullCell;
    const QString copy = SetRowSource(source.Row, file);
    if (copy.isEmpty())
        return {};
    if (wasNullCell) {
        m_grid.Edit(source).ProgId = "0";
        m_grid.Edit(source).ScriptName.clear();
    }

    SourceFile = file;
    m_display.ShowCellFileName(file, source);
    const bool hasProject = m_state.Options.UseProjdir() && m_state.Folders.HasOwnProject();
    // The file's own folder is kept here even when the project folder takes its place as the save
    // folder.
    m_state.Panels.OwnSaveFolder = FolderOf(file);
    m_state.Panels.SaveFolder = hasProject ? m_state.Folders.ProjDir : FolderOf(file);
    emit SourceOpened(file);
    return copy;
}

QString RowSources::SetRowSource(int row, const QString& file)
{
    const CellPos source{row, 0};
    const bool replacing = m_grid.CellOccupied(source);
    if (replacing && !m_clearer.AskSaveFinalCell(row)) {
        m_user.Inform("Clear Patch Row aborted.\nClick on source cell to see source.");
        return {};
    }
    // Copying may write to the source cell. The exchange picks up what it left there and puts the
    // old record back, so a failed copy leaves the cell unchanged, while Program and Flags are
    // kept for the new record.
    const TCellRec before = m_grid.Cell(source);
    const QStringList copies = CopySource(source, file);
    const TCellRec copied = std::exchange(m_grid.Edit(source), before);
    if (copies.isEmpty())
        return {};

    // Comes after the copying, so that a file that cannot be copied does not cost the user the
    // row.
    if (!replacing)
        m_clearer.EmptyRow(row);
    m_grid.Edit(source) = {.CellName = CellName(source),
                           .ProgId = QString::number(process::RowSource),
                           .ScriptName = CellName(source) + ".bat",
                           .Program = copied.Program,
                           .Flags = copied.Flags,
                           .OutFile = copies.first(),
                           .InFile = file};
    m_eraser.EraseCellFiles(source, !replacing, copies);
    m_grid.RunList.AddToRunList(CellName(source));
    m_grid.OutputUnsaved = false;
    m_state.Patch.UndoName = std::nullopt;

    m_navigator.SetCurrentCell(source);
    m_grid.SetSelected(source);
    m_grid.SetCursor(source);
    m_display.ShowCellStatus(CellStatus::Current);
    // Only a replaced source with a process to its right calls for the explanation.
    m_replacementDue = replacing && m_grid.CellOccupied(source.Right());
    return copies.first();
}

bool RowSources::RowMayTake(int row, const QString& file)
{
    // Catches the working files of this row. For a row with the letter C, a file in the temporary
    // folder whose name starts with "~c_" is refused, as the copying could otherwise set aside the
    // very file it is to read.
    if (IsSameFile(FolderOf(file), m_state.Folders.TempDir) &&
        FileNameOnly(file).startsWith('~' + RowLetter(row) + '_', Qt::CaseInsensitive)) {
        m_state.Speech.SpeakText("Error: Selected file is already the source for this row.");
        m_user.Error("Selected file is already the source for this row.");
        return false;
    }
    if (const QString fault = FaultOfSource(file); !fault.isEmpty()) {
        m_state.Speech.SpeakText("Error: " + fault);
        m_user.Error(fault, kMainPlace);
        return false;
    }
    // An empty row needs no question, and neither does one with a source, since its processes
    // stay. Only a row that has cells but no source would be cleared, and there any answer but Yes
    // refuses the file.
    return !m_grid.RowOccupied(row) || m_grid.CellOccupied({row, 0}) ||
           m_user.Ask(BoxKind::Warning,
                      "This operation will clear row " + RowLetter(row) + "\nAre you sure you want to do this?",
                      Buttons::YesNo, kMainPlace) == Answer::Yes;
}

bool RowSources::FirstProcessAccepts(int row, const QString& file)
{
    const TCellRec& first = m_grid.Cell({row, 1});
    const FileType present = FileTypeOf(m_grid.Cell({row, 0}).OutFile);
    // An empty optional compares as less than 0, so a cell without a process number returns here
    // and the dereference below has a value.
    if (!m_grid.CellOccupied({row, 0}) || first.ProcessNo() <= 0 || FileTypeOf(file) == present)
        return true;
    // A different type will still do if it can be converted to what the first process takes in, or
    // if that type is not known.
    const FileType needed = GetProcessFileTypes(*first.ProcessNo(), first.ModeNo().value_or(1)).InType;
    if (needed == kUnknownFileType || ConversionPossible(FileTypeOf(file), needed))
        return true;
    m_state.Speech.SpeakText("Multi-process requires a " + FileTypeName(present) + ". Please re-select file.");
    m_user.Error("This multi-process requires " + FileTypeName(present) + " .\nPlease re-select using File Selector");
    return false;
}

QStringList RowSources::CopySource(CellPos source, const QString& file)
{
    const QString base = m_state.Folders.TempDir + CellFileBase(source);
    const QString extension = CellExtensionFor(file);
    const QStringList originals = WithSecondChannel(file);
    // A single file becomes base.wav, for example, and a pair becomes base_c1.wav and base_c2.wav.
    const QStringList copies = originals.size() == 1 ? QStringList{base + extension}
                                                     : QStringList{base + "_c1" + extension, base + "_c2" + extension};

    emit m_state.Player.ClosePlayer();
    // From here every early return lets the destructor erase the new copies and bring back the old
    // source and its script.
    SetAside old(copies + QStringList{base + ".bat"});
    if (!old.WayIsClear()) {
        m_user.Error("NEW SOURCE: unable to delete previous source.\n"
                     "Please check the filename is not in use in another application.\n\n" +
                         old.Failure(),
                     kMainPlace);
        m_display.ClearCellDisplay();
        return {};
    }
    for (qsizetype channel = 0; channel < originals.size(); ++channel) {
        const auto copyBy = [&](CopyMethod method) {
            return m_copier.CopyIntoCell(originals[channel], copies[channel], method, CellName(source));
        };
        // Every sound tries Copysfx first, and other types go straight to the plain copy. Only
        // Failed leads on to the next method, so any other result but Copied ends the load.
        CellCopy copied = extension == ".wav" ? copyBy(CopyMethod::Copysfx) : CellCopy::Failed;
        if (copied == CellCopy::Failed && extension == ".wav" && LacksAiffPadding(originals[channel])) {
            // The sound is converted from a completed copy, as the tools that cannot read it would not read it
            // under the name of a WAVE file either.
            const QString completed = base + "_aiff.aif";
            if (m_copier.CopyFilePlain(originals[channel], completed)) {
                CompleteAiffPadding(completed);
                copied = m_copier.CopyIntoCell(completed, copies[channel], CopyMethod::Copysfx, CellName(source));
                EraseFile(completed);
            }
        }
        if (copied == CellCopy::Failed)
            copied = copyBy(CopyMethod::Copy);
        if (copied != CellCopy::Copied) {
            m_user.Error("Failed to copy new source file.", kMainPlace);
            return {};
        }
    }
    // Must come before Commit, which gives up the old source for good. For a pair only the first
    // channel is checked.
    if (!IsReadable(copies.first(), file))
        return {};
    old.Commit();
    return copies;
}

bool RowSources::IsReadable(const QString& copy, const QString& file)
{
    if (!IsBinaryType(FileTypeOf(copy)))
        return true;
    const FileInfoAnswer answer = m_query.Query(copy);
    // A copy is refused when its header names another type than its extension does. An answer with
    // neither a refusal nor any information lets the file pass.
    const bool wrongType = answer.Info && answer.Info->Type != FileType::None && answer.Info->Type != FileTypeOf(copy);
    if (answer.Refused || wrongType)
        m_user.Error("File: " + file + " cannot be read as a " + FileTypeName(FileTypeOf(copy)) + '.', kMainPlace);
    else if (answer.Info && answer.Info->Seconds() == 0)
        m_user.Error("File: " + file + " is empty.", kMainPlace);
    else
        return true;
    return false;
}

void RowSources::ExplainReplacement()
{
    // The first exchange drops the due mark on each call. The second runs only if the mark was
    // set, so the message appears once in the life of this object.
    if (std::exchange(m_replacementDue, false) && !std::exchange(m_replacementExplained, true))
        m_user.Inform("************ REPLACEMENT SOURCE ************\n"
                      "The row keeps its processes, which have not yet run on the new source.\n"
                      "Click RUN to run the patch / row on it.\n\n"
                      "(To start the row afresh from the new source: click CLEAR with\n"
                      " Single Row ticked and Include Source unticked.)");
}

} // namespace kv
