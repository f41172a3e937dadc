/*
 * Copies parameter values from snapshot slots to .prm files in the temporary folder and back.
 * Reading for the page takes two steps: ReadParamFile keeps the entries in m_paramEntries, and
 * ParamFileToForm then puts them in the working copy. LoadChannelParamSets fills the channel slots
 * directly from their files. Both loaders note their work in m_loaded, which TakeLoaded hands out
 * once and resets.
 */
#include "runengine/params/CellParamFiles.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "processform/paramfile/ParamFile.h"
#include "workspace/grid/ChannelFiles.h"

#include <algorithm>
#include <utility>

namespace kv {

namespace {

constexpr int kDirectParamLines = 23;

int PairsOf(EditorKind kind)
{
    return kind == EditorKind::LongForm ? kLongFormPairs : kShortFormPairs;
}

} // namespace

CellParamFiles::CellParamFiles(WorkspaceState& state, Dialogs& dialogs, Snapshots& snapshots)
    : m_state(state), m_dialogs(dialogs), m_snapshots(snapshots)
{
}

QString CellParamFiles::PathOfCell(CellPos cell) const
{
    return m_state.Folders.TempDir + CellFileBase(cell) + ".prm";
}

QString CellParamFiles::PathOfChannel(CellPos cell, int channel) const
{
    return ChannelFileName(PathOfCell(cell), channel);
}

void CellParamFiles::WriteCellParamFile(EditorKind kind, int slot, const QString& path) const
{
    if (IsParameterForm(kind))
        m_dialogs.Check(WriteParamFile(path, FirstPairs(m_snapshots.Slot(slot), PairsOf(kind))), kMainPlace);
}

void CellParamFiles::WriteChannelParamFiles(EditorKind kind, CellPos cell, int channels) const
{
    // The loop covers all possible sets, not just the channels in use, so that files left by an
    // earlier run do not survive. With two channels of which only the first is stored, file 1 is
    // written and the rest, from 2 on, are erased.
    for (int channel = 1; channel <= kMaxParamSets; ++channel) {
        if (channel <= channels && m_snapshots.IsStored(channel))
            WriteCellParamFile(kind, channel, PathOfChannel(cell, channel));
        else
            EraseFile(PathOfChannel(cell, channel));
    }
}

void CellParamFiles::WriteDirectParamFile(CellPos outputCell, int process, const QStringList& values) const
{
    QStringList lines = QStringList{QString::number(process)} + values;
    // Three values give four lines with the process number, and 19 zeros fill up the 23. Values
    // beyond the 22nd are cut off.
    lines.resize(kDirectParamLines, "0");
    m_dialogs.Check(WriteParamFile(PathOfCell(outputCell), lines), kMainPlace);
}

bool CellParamFiles::ReadParamFile(const QString& path)
{
    // The kv:: is needed, because inside the class the plain name finds this method and not the
    // free function.
    const auto file = kv::ReadParamFile(path, m_state.Folders.TempDir, DataFileNames::Completed);
    if (!file) {
        m_dialogs.Note("Parameter file (.prm) does not exist");
        return false;
    }
    // Entries and current process change only after a successful reading; a failed one leaves the
    // earlier ones in place.
    m_paramEntries = file->Strings;
    m_state.Process.ProcessNo = file->ProcessNo();
    m_state.Process.ProcessMode = file->Mode();
    return true;
}

void CellParamFiles::ParamFileToForm(EditorKind kind)
{
    if (!IsParameterForm(kind))
        return;
    // The page's own choice of layout decides, so pairs beyond the short form are handed over as well.
    m_snapshots.SetSlot(Snapshots::kWorkingCopy, FirstPairs(m_paramEntries, kLongFormPairs));
    // This replaces the whole record and so drops a ChannelSets mark. Channel sets must therefore
    // be loaded after this call, not before it.
    m_loaded = {.WorkingCopy = true};
}

void CellParamFiles::LoadChannelParamSets(EditorKind kind, CellPos cell, int channels)
{
    if (!IsParameterForm(kind))
        return;
    channels = std::min(channels, kMaxParamSets);
    // Clearing waits for the first file that can be read, so a cell without channel files leaves
    // the snapshots alone. If only channel 2 has a file, channel 1 is passed over, the bank is
    // cleared once, and then slot 2 is filled.
    bool cleared = false;
    for (int channel = 1; channel <= channels; ++channel) {
        const auto file =
            kv::ReadParamFile(PathOfChannel(cell, channel), m_state.Folders.TempDir, DataFileNames::TemporaryKept);
        if (!file)
            continue;
        // The channel buttons come in banks of four; a bank that the cell does not reach keeps its snapshots.
        if (!std::exchange(cleared, true))
            m_snapshots.ClearSnapshots(1, channels > kMaxParamSets / 2 ? kMaxParamSets : kMaxParamSets / 2);
        m_snapshots.SetSlot(channel, file->Strings);
        m_snapshots.SetStored(channel, true);
        m_loaded.ChannelSets = true;
    }
}

CellParamFiles::Loaded CellParamFiles::TakeLoaded(int process)
{
    // The marks are reset even when the process does not match, so a load meant for another
    // process is dropped and not saved for later. The first entry of the working copy is its
    // process number.
    const Loaded loaded = std::exchange(m_loaded, {});
    return ToInt(m_snapshots.Slot(Snapshots::kWorkingCopy).first()) == process ? loaded : Loaded{};
}

} // namespace kv
