#include "workspace/files/FileCopier.h"

#include "platform/files/FileOperations.h"
#include "platform/files/Paths.h"
#include "runengine/runner/ScriptRunner.h"
#include "runengine/scripts/TScriptFm.h"
#include "workspace/files/FileFaults.h"
#include "workspace/files/SetAside.h"
#include "workspace/grid/ChannelFiles.h"

namespace kv {
namespace {

constexpr int kFloatBitsize = 32;

} // namespace

CellCopy FileCopier::CopyIntoCell(const QString& source, const QString& destination, CopyMethod method,
                                  const QString& cellName)
{
    if (IsSameFile(source, destination))
        return CellCopy::Copied;
    emit m_state.Player.ClosePlayer();

    const bool plain = method == CopyMethod::Copy;
    const QString script =
        m_writer.WriteCopySourceBat((plain ? "copy" : CopysfxCommand()) + " %1 " + Literal(destination), cellName);
    if (script.isEmpty())
        return CellCopy::NoScript;
    // A plain copy needs no interpreter now; its batch is for running the cell again.
    if (plain ? !CopyFilePlain(source, destination) : !RunCopysfx(script + ' ' + Literal(source), source, destination))
        return CellCopy::Failed;

    TCellRec& record = m_grid.Edit(m_grid.CellOfName(cellName));
    record.Program = plain ? "copy" : "copysfx";
    record.Flags = plain ? QString() : CopysfxFlags();
    MakeWritable(destination);
    return CellCopy::Copied;
}

bool FileCopier::CopyWithCopysfx(const QString& source, const QString& destination)
{
    if (IsSameFile(source, destination))
        return true;
    emit m_state.Player.ClosePlayer();
    m_history.AddEntry({CopysfxCommand() + " \"" + source + "\" \"" + destination + '"'});
    return m_writer.WriteCopyScript(CopysfxCommand() + ' ' + Literal(source) + ' ' + Literal(destination)) &&
           RunCopysfx(kCopyScript, source, destination);
}

bool FileCopier::CopyFilePlain(const QString& source, const QString& destination)
{
    emit m_state.Player.ClosePlayer();
    const Outcome copied = kv::CopyFilePlain(source, destination);
    // The outcome already names both files and the reason.
    if (!copied)
        m_user.Error("UNABLE TO COPY FILE:\n" + copied.Error, kMainPlace);
    return bool(copied);
}

QString FileCopier::ExtractFirstChannel(const QString& file)
{
    if (file.isEmpty())
        return {};
    const QString channel = BaseNameNoChannel(file) + "_c1.wav";
    // CDP does not overwrite, so the channel of an earlier sound would pass for this one's.
    if (channel.startsWith('~') && channel != FileNameOnly(file))
        EraseFile(m_state.Folders.TempDir + channel);
    if (m_writer.WriteAnyBat("housekeep chans 1 " + Literal(file) + " 1"))
        m_runner.RunScript(m_state.Folders.TempDir, kAnyScript, RunKind::Utility);
    m_state.Status.Caption = kCaptionBase;
    return channel;
}

QString FileCopier::CopysfxFlags() const
{
    // A plain header names no loudspeakers. Under a layout of four or eight speakers, CDP would refuse to write
    // one channel from the sound, as it does when a process mixes it down to mono.
    return m_state.Settings.Bitsize == kFloatBitsize ? "-s3 -t0" : "-t0";
}

QString FileCopier::CopysfxCommand() const
{
    return "copysfx " + CopysfxFlags();
}

bool FileCopier::RunCopysfx(const QString& script, const QString& source, const QString& destination)
{
    if (!CheckQuotable({source, destination}))
        return false;
    SetAside old({destination});
    if (!old.WayIsClear()) {
        ReportFailure(source, destination, "The destination filename appears to be in use.\n" + old.Failure());
        return false;
    }
    m_runner.RunScript(m_state.Folders.TempDir, script, RunKind::Utility);
    if (m_state.Options.Batchrun())
        WaitForFile(destination); // a console is not waited for
    else if (IsCutShort(destination))
        return false;
    if (FileSize(destination) == 0)
        return false;
    old.Commit();
    return true;
}

void FileCopier::ReportFailure(const QString& source, const QString& destination, const QString& reason)
{
    m_user.Error("UNABLE TO COPY FILE:\n" + source + "   to\n" + destination + " .\n" + reason, kMainPlace);
}

} // namespace kv
