#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/grid/GridModel.h"
#include "workspace/history/History.h"
#include "workspace/state/WorkspaceState.h"

namespace kv {

class ScriptRunner;
class TScriptFm;

/// Copysfx writes a header that every CDP program accepts, and converts AIFF.
enum class CopyMethod { Copy, Copysfx };

/// A batch that cannot be written stops every way of copying alike, and the user has been told why.
enum class CellCopy { Copied, Failed, NoScript };

/// The copies that put files into the workspace. Each replaces its target only with a whole file, and copying a file
/// onto itself does nothing.
class FileCopier {
public:
    FileCopier(WorkspaceState& state, GridModel& grid, TScriptFm& writer, ScriptRunner& runner, History& history,
               Dialogs& user)
        : m_state(state), m_grid(grid), m_writer(writer), m_runner(runner), m_history(history), m_user(user)
    {
    }

    /// Copies by a batch that stays as the cell's own, and notes the command in the cell's record.
    CellCopy CopyIntoCell(const QString& source, const QString& destination, CopyMethod method,
                          const QString& cellName);
    bool CopyWithCopysfx(const QString& source, const QString& destination);

    /// Tells the user when it fails.
    bool CopyFilePlain(const QString& source, const QString& destination);

    /// Writes channel 1 of a sound beside it and returns that file's bare name; the file is missing after a failure.
    QString ExtractFirstChannel(const QString& file);

private:
    QString CopysfxFlags() const;
    QString CopysfxCommand() const;
    bool RunCopysfx(const QString& script, const QString& source, const QString& destination);
    void ReportFailure(const QString& source, const QString& destination, const QString& reason);

    WorkspaceState& m_state;
    GridModel& m_grid;
    TScriptFm& m_writer;
    ScriptRunner& m_runner;
    History& m_history;
    Dialogs& m_user;
};

} // namespace kv
