/*
 * Starts a paste on the grid's selected cell and fits the sound being pasted to the channels of
 * its target. MatchPasteChannels reads PasteFile and PasteCell, so both must be filled first.
 * BuildChannelMatchCommand picks the CDP command, and the script writer and runner carry it out.
 */
#include "workspace/paste/SegmentPaste.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "runengine/runner/ScriptRunner.h"
#include "runengine/scripts/TScriptFm.h"

#include <algorithm>

namespace kv {

QString BuildChannelMatchCommand(const QString& input, int channels, int wanted, const QString& output)
{
    constexpr int kMostCopies = 8;
    // Tested first, because 1 / 2 gives 0 copies and would be refused below.
    if (channels == 2 && wanted == 1)
        return "housekeep chans 4 " + Literal(input) + ' ' + Literal(output);
    // One channel to four gives 4 copies of the input, interleaved; equal counts give 1, so no
    // command is made.
    const int copies = wanted / channels;
    if (copies < 2 || copies > kMostCopies)
        return {};
    return "interlx " + Literal(output) + (' ' + Literal(input)).repeated(copies);
}

SegmentPaste::SegmentPaste(WorkspaceState& state, const GridModel& grid, TScriptFm& writer, ScriptRunner& runner)
    : m_state(state), m_grid(grid), m_writer(writer), m_runner(runner)
{
}

void SegmentPaste::StartPaste()
{
    if (m_grid.Selected().IsSource())
        return;
    m_state.Status.State = "** Select Pastefile: click the cell of the sound to paste into **";
    PastePending = true;
    emit m_state.Player.ClosePlayer();
    emit PasteProcessRequested();
    CancelCutPaste();
    PasteInsertTime.clear();
}

void SegmentPaste::CancelCutPaste()
{
    PasteFile.clear();
    PastePending = false;
    PasteCell = {};
}

void SegmentPaste::MatchPasteChannels(CellPos target)
{
    // A count of 0 is taken as 1, which also keeps the division above from dividing by zero.
    const auto channelsOf = [this](CellPos cell) { return std::max(m_grid.Cell(cell).ChannelCount(), 1); };
    const QString matched = PathWithoutExt(m_grid.Cell(PasteCell).OutFile) + "Q.wav";
    const QString command =
        BuildChannelMatchCommand(FileNameOnly(PasteFile), channelsOf(PasteCell), channelsOf(target), matched);
    if (command.isEmpty() || !FileExists(PasteFile) || !m_writer.WriteAnyBat(command))
        return;

    EraseFile(matched); // CDP will not overwrite the copy of an earlier paste.
    m_runner.RunScript(m_state.Folders.TempDir, kAnyScript, RunKind::Utility);
    // The old copy was erased, so a file found here comes from this run; otherwise PasteFile stays
    // as it was.
    if (FileExists(matched))
        PasteFile = matched;
}

} // namespace kv
