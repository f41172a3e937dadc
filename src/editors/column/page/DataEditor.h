#pragma once

#include "editors/column/page/ColumnsJob.h"
#include "editors/column/page/DataFiles.h"
#include "runengine/runner/ScriptRunner.h"

#include <functional>

namespace kv {

struct DataEditorRequest {
    QString InFile;
    /// Where outputs go and dialogs start until a file is loaded.
    QString OutDir;
    /// The input is loaded only when this is not empty.
    QString BaseName;
    int Group = kConvertPitchesGroup;
    int Operation = 1;
};

struct DataEditorResult {
    /// Nothing when the editor was cancelled. After Run+Exit the file may be missing.
    std::optional<QString> ResultFile;
    QString CommandLine;
};

/// The DATA EDITOR's work: applies the chosen operation to the file in hand, or to one of its columns, and makes the
/// output the next input.
class DataEditor {
public:
    DataEditor(WorkspaceState& state, ScriptRunner& runner, Dialogs& dialogs);

    /// Sets the editor up, lets the user work in it through Operate, and returns what came of it.
    DataEditorResult OpenDataEditor(const DataEditorRequest& request);
    /// Shows the window modally. Without it a request ends as cancelled.
    std::function<void()> Operate;

    /// Null while there is none.
    const ColumnGroup* CurrentGroup() const { return FindColumnGroup(Group()); }
    const ColumnOperation* CurrentOperation() const;
    void SelectOperation(int number);
    /// Starts again on the same file with another group's operation.
    void ChooseOperation(int group, int number);
    void ResetPage();

    void OpenFile(const QString& path);
    void Run(const ColumnValues& values);
    void OutToInfile();
    void GetCol();
    void PutCol();
    void BreakpointToRatio();
    void Cancel() { m_result.ResultFile.reset(); }
    /// Leaving without an output is cancelling.
    void Exit();

    DataFiles Files;
    Watched<int> Group;
    /// Counted from 1; 0 for none.
    Watched<int> Operation;
    Watched<int> Column;
    Watched<bool> CanPutCol;

private:
    void InitPage(const DataEditorRequest& request);
    void OfferToSave();
    bool CheckBeforeRun();
    bool IsFree(const QString& existingOutput);
    void RunWholeFile(const ColumnValues& values);
    void RunOnColumn(const ColumnValues& values);
    /// True when the job's outputs are there.
    bool RunColumnsCommand(ColumnsJob& job, bool inConsole);
    Outcome WriteColumnBat(const ColumnsJob& job);
    std::optional<QStringList> ActiveColumn();
    bool SaveTable(const QStringList& table, int column, const QStringList& values, const QString& path);
    QString ScratchFile(const QString& name) const { return m_state.Folders.TempDir + name; }

    WorkspaceState& m_state;
    ScriptRunner& m_runner;
    Dialogs& m_dialogs;
    QObject m_watcher;
    QString m_homeFolder;
    DataEditorResult m_result;
    /// The table that GetCol took a column from, and where PutCol saves it.
    QStringList m_table;
    QString m_putColFile;
};

} // namespace kv
