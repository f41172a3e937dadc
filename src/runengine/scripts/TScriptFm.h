#pragma once

#include "platform/dialogs/Dialogs.h"
#include "runengine/scripts/PatchScript.h"
#include "runengine/scripts/ScriptKind.h"
#include "runengine/scripts/ScriptRequest.h"
#include "runengine/scripts/ScriptText.h"
#include "workspace/state/WorkspaceState.h"

#include <optional>

namespace kv {

/// The batch writer. It writes into the temporary folder and runs nothing. Folders, buffer size and analysis defaults
/// are read from the state each time. What cannot be written is reported to the user, and the result is then false
/// or empty.
///
/// Lines that a caller hands in are script text: the names in them have been through Literal.
class TScriptFm {
public:
    TScriptFm(const WorkspaceState& state, Dialogs& dialogs);

    /// Writes the helper batches, the cell batch and kRunScript, and records the cell in PatchMemo.
    std::optional<ScriptResult> BuildCellScript(const ScriptRequest& request);

    /// Brings the helper batches up to date with the settings.
    bool EnsureHelperScripts();

    /// kRunScript for a cell batch that exists already.
    bool WriteRunScript(const QStringList& callLines, int process);

    /// kAnyScript and kCopyScript; an empty line is left out.
    bool WriteAnyBat(const QString& line1, const QString& line2 = {});
    bool WriteCopyScript(const QString& line1, const QString& line2 = {});

    /// kConversionScript, with the helper batches that its lines may call.
    bool WriteConversionScript(const QStringList& lines);

    /// Any other batch: the common header, `lines` and the finish line.
    bool WriteBatch(const QString& name, const QStringList& lines);

    /// The batch of a row's source, or kCopySourceScript for any other cell; the result is the name written.
    QString WriteCopySourceBat(const QString& commandLine, const QString& cellName);

    /// Writes PatchMemo as the script of a saved patch and empties it; nothing happens when it is empty.
    bool WritePatchBat(const QString& path, const QString& patchName);

    PatchScript PatchMemo;

private:
    bool Save(const QString& name, const QStringList& lines);

    const WorkspaceState& m_state;
    Dialogs& m_dialogs;
};

} // namespace kv
