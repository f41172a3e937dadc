#pragma once

#include "runengine/runner/ScriptRunner.h"
#include "runengine/scripts/TScriptFm.h"
#include "workspace/selection/GridNavigator.h"

namespace kv {

/// The two copies of a sound that are made outside any cell's own batch.
class SoundUtilities {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        GridNavigator& Navigator;
        TScriptFm& Writer;
        ScriptRunner& Runner;
    };
    explicit SoundUtilities(const Uses& uses) : m_use(uses) {}

    /// Offers to copy a recording into the first free source cell, which becomes current. Returns the copy; empty
    /// when none was made.
    QString RecordedFileToSource(const QString& file);

    /// Gives the selected cell's sound the header that other programs expect of more than two channels.
    void ConvertSelectedToWaveEx();
    void ConvertToWaveEx(const QString& file);

private:
    void RunCopyScript(const QStringList& lines);

    Uses m_use;
};

} // namespace kv
