/*
 * Places a file as a row's source, a cell's output or the spare file, then reads its figures,
 * stores them in the cell where that applies, and opens the player. LoadFile runs these steps in
 * order and passes results through the current cell of the grid and the shared CurrentFile.
 * SetCellOutputFile may move the current cell first, so the figures stored afterwards land in the
 * new one. ShowFileInfo reads and opens a file without storing anything in the grid.
 */
#include "workspace/files/FileLoader.h"

#include "platform/files/Paths.h"
#include "workspace/grid/ChannelFiles.h"
#include "workspace/processes/ProcessNumbers.h"
#include "workspace/processes/ProcessSet.h"
#include "workspace/processes/ProcessTables.h"
#include "workspace/selection/CellDescriptions.h"

#include <QFileInfo>

namespace kv {

bool FileLoader::LoadFile(LoadKind kind, const QString& file)
{
    const FileType type = FileTypeOf(file);
    // This comparison, like those with Breakpoint below, relies on the order of the FileType
    // values, so reordering them changes how files are loaded.
    if (kind == LoadKind::RowSource && type >= FileType::Text)
        kind = LoadKind::SpareFile;

    // Scripts run in the temporary folder, where a relative name would mean another file.
    QString placed = kind == LoadKind::CellOutput ? file : QFileInfo(file).absoluteFilePath();
    switch (kind) {
    case LoadKind::RowSource:
        placed = m_sources.LoadRowSource(placed);
        // A refused source returns before the spare file is switched off or any figures are
        // cleared.
        if (placed.isEmpty())
            return false;
        m_state.Panels.UseSpareFile = false;
        break;
    case LoadKind::CellOutput:
        SetCellOutputFile(placed);
        break;
    case LoadKind::SpareFile:
        m_state.Panels.SpareFile = placed;
        m_state.Panels.UseSpareFile = true;
        m_state.Panels.Showing = SidePanel::Spare;
        break;
    }

    m_file.ClearFileProps();
    ReadFigures(placed);
    // The spare file belongs to no cell, so its figures must not overwrite those of the current
    // one.
    if (kind != LoadKind::SpareFile)
        StoreFigures(type);
    m_file.OpenPlayerFor(placed, m_grid.Current());
    if (kind == LoadKind::RowSource)
        m_sources.ExplainReplacement();

    if (kind != LoadKind::CellOutput)
        m_state.Status.State = kSelectProcessStatus;
    if (kind == LoadKind::RowSource) {
        m_history.AddHistoryEntry(process::RowSource);
        // Play has to follow OpenPlayerFor, because ReadFigures closed the player.
        if (m_state.Options.Autoplay() && !m_state.Panels.InputsShowing())
            emit m_state.Player.Play();
    }
    return true;
}

void FileLoader::SetCellOutputFile(const QString& file)
{
    const int processNo = m_state.Process.ProcessNo;
    // The result stays in the current cell when the process writes a row source or runs in place;
    // otherwise it goes to the next cell.
    const bool advances = !WritesRowSource(processNo) && !m_state.Process.RunInPlace;
    const TCellRec& previous = m_grid.Cell(m_grid.Current());
    // Taken before the current cell moves. If the current cell holds a.wav and the process makes
    // b.wav, the next cell gets a.wav as input and b.wav as output; a run in place keeps the
    // cell's old input.
    const QString input = advances ? previous.OutFile : previous.InFile;
    if (advances)
        m_navigator.AdvanceCurrentCell(m_grid.Current());

    const CellPos cell = m_grid.Current();
    TCellRec& record = m_grid.Edit(cell);
    record.OutFile = file;
    record.InFile = input;
    record.CellName = CellName(cell);
    // What was saved from the cell is not what it holds now.
    record.SavedAs.clear();
    m_grid.OutputUnsaved = true;
    ShowSaveNameForCell(cell, file);
    if (advances)
        return;

    if (!cell.IsSource() && !IsOneOf(processNo, {process::ExtractChannels, process::PatchCell}))
        m_grid.SetText(cell, ProcessLabel(m_state.Folders.BatDir, processNo));
    if (WritesRowSource(processNo))
        m_navigator.SelectGridCell(cell);
    m_display.ShowCellStatus(CellStatus::Current);
}

void FileLoader::ShowSaveNameForCell(CellPos cell, const QString& file)
{
    if (!m_grid.CellOccupied(cell.Source()))
        return;
    const TCellRec& source = m_grid.Cell(cell.Source());
    const Folders& folders = m_state.Folders;
    PanelState& panel = m_state.Panels;

    // The row's original file decides the folder. The source cell itself, or a source with no
    // input noted, falls back on its output file.
    const QString besideSource = FolderOf(cell.IsSource() || source.InFile.isEmpty() ? source.OutFile : source.InFile);
    const bool hasProject = m_state.Options.UseProjdir() && folders.HasOwnProject();
    panel.OwnSaveFolder = besideSource;
    panel.SaveFolder = hasProject ? folders.ProjDir : besideSource;

    const bool isMix =
        IsOneOf(m_state.Process.CmdRec.ProgId, {process::Mix, process::MixOffGrid, process::MixFromMixfile});
    if (isMix && !MixfileName.isEmpty())
        panel.SaveName = NamePrefix(MixfileName);
    else
        panel.SaveName = cell.IsSource() ? QString() : NamePrefix(source.InFile) + '_' + QString::number(cell.Col);

    // A .wav of the same name beside the result counts as its sound, and so does an .ana file
    // while AutoFFT is on.
    const bool hasSound =
        FileExists(WithExtension(file, ".wav")) || (LowerExtensionOf(file) == ".ana" && m_state.Options.AutoFFT());
    panel.SaveExtension = hasSound ? ".wav" : ExtensionOf(file);
    panel.Showing = SidePanel::Save;
}

void FileLoader::ShowFileInfo(const QString& file)
{
    if (!FileExists(file)) {
        emit m_state.Player.ClosePlayer();
        m_display.ClearCellFields();
        return;
    }
    m_state.Status.State = "Getting File Information...";
    ReadFigures(file);
    if (FileTypeOf(file) > FileType::Breakpoint)
        m_display.Length = "[secs]";
    m_file.OpenPlayerFor(file, m_grid.Current());
    m_state.Status.State = QString();
}

// Types before Breakpoint get full file information and Breakpoint gets only a length; later types
// keep the placeholder set here.
void FileLoader::ReadFigures(const QString& file)
{
    const FileType type = FileTypeOf(file);
    emit m_state.Player.ClosePlayer();
    m_display.ClearCellFields();
    m_display.Length = kNoLengthText;
    if (type == FileType::Breakpoint)
        m_file.ReadDataFileLength(file);
    else if (type < FileType::Breakpoint)
        m_file.GetFileInfo(file);
}

// Copies what ReadFigures has just left in m_file, so it must run after it and before another file
// is read.
void FileLoader::StoreFigures(FileType type)
{
    const CellPos cell = m_grid.Current();
    if (type < FileType::Breakpoint)
        m_file.StoreInCell(cell);
    else if (type == FileType::Breakpoint)
        m_grid.Edit(cell).TakeLength(m_file.Info.LengthText);
    if (!m_state.Panels.UseSpareFile())
        m_display.ShowCellFields(cell);
}

} // namespace kv
