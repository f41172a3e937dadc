#pragma once

#include "runengine/conversions/Conversions.h"
#include "runengine/request/SelectionScope.h"
#include "workspace/processchecks/ProcessChecks.h"
#include "workspace/processes/ProcessTables.h"
#include "workspace/selection/GridNavigator.h"

#include <QObject>

#include <optional>

namespace kv {

/// The main input of a run.
struct ProcessInput {
    /// The cell that holds it.
    CellPos Cell;
    /// The name under which the scripts find it: that of the cell, of the cell that it is a virtual copy of, or "Q_3"
    /// for a Selection cut from it.
    QString CellName;
    int Channels = 0;

    bool IsSelectionCut() const { return CellName.startsWith('Q'); }
};

/// Shows that the user has given up the request.
void AnnounceCancelled(WorkspaceState& state);

/// Finds the input of a process and makes sure that the process can take it and has a cell to write into.
class InputFinder : public QObject {
    Q_OBJECT
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        GridNavigator& Navigator;
        CurrentFile& File;
        Conversions& Convert;
        SelectionScope& Scope;
        /// The file last opened as a source, which a process without input forgets.
        QString& SourceFile;
    };
    explicit InputFinder(const Uses& uses) : m_use(uses), m_checks(uses.State, uses.User) {}

    /// The input's path, which is empty when the process takes none or the file is missing. Nothing when the request
    /// is refused or cancelled; the user has then been told.
    std::optional<QString> InputFileForProcess(int process, FileType required);

    /// The cell that the process would read.
    CellPos InputCell(int process) const;
    /// The channel count of that cell, or of the spare file while it is in use.
    int ChannelsOfCellFile(CellPos cell) const;

    /// Names the input for the scripts, and cuts the Selection for a process that only reports on it.
    ProcessInput PrepareInput(int process);
    ProcessInput InputAt(CellPos cell) const;

    /// In seconds.
    QString InputLengthForProcess(const ProcessInput& input) const;

    /// At the end of a row, offers to carry its last cell over to the next. False when there is no room.
    bool ContinueOnNextRow(ChannelKind kind);

signals:
    /// The receiver makes `to` a virtual copy of `from` before it returns.
    void VirtualCopyRequested(kv::CellPos from, kv::CellPos to);

private:
    std::optional<QString> ChooseInput(int process);
    std::optional<QString> CellFileInput(int process);
    std::optional<QString> DemandSpareFile(int process);
    QString TakeSpareFile();
    bool AcceptsChannelFile(int process) const;

    Uses m_use;
    ProcessChecks m_checks;
};

} // namespace kv
