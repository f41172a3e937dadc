#pragma once

#include "runengine/conversions/Conversions.h"
#include "runengine/finish/CellRecorder.h"
#include "runengine/finish/FurtherOutputs.h"
#include "runengine/finish/SoundUtilities.h"
#include "runengine/finish/Undoer.h"
#include "runengine/request/SelectionScope.h"
#include "runengine/runner/RunReport.h"
#include "workspace/files/FileLoader.h"
#include "workspace/report/Report.h"

#include <QObject>

namespace kv {

/// What CDP's own messages leave unsaid about why a run failed: a full disk, or a crash that the length of the
/// temporary folder's path explains. Empty when nothing is known. A negative count of free bytes is not known.
QString CauseOfFailedRun(const QString& tempDir, qint64 bytesFree, const QStringList& report);

/// Judges a run by its report and its output, and sends that output where it belongs.
class RunFinisher : public QObject {
    Q_OBJECT
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        CellDisplay& Display;
        TInfoFm& Query;
        FileLoader& Loader;
        kv::Report& Report;
        MarkerList& Markers;
        PatchScript& PatchMemo;
        Conversions& Convert;
        SelectionScope& Scope;
        CellRecorder& Recorder;
        FurtherOutputs& Further;
        Undoer& Undo;
        SoundUtilities& Utilities;
    };
    explicit RunFinisher(const Uses& uses) : m_use(uses) {}

    /// True when the run has done its work. An adopted preview is finished here too, as a run without errors.
    bool FinishRun(const ProcessRun& run, const RunReport& report);

    /// Makes the envelope that was edited on the parameter page the next cell.
    bool FinishEnvelopeEdit(const ProcessRun& run);

    /// Forgets all that belonged to the request, whether it ran or not.
    void EndRequest();

    void OutputToSpareFile(const QString& path);

signals:
    /// The file is a picture of data, for the sound-file viewer.
    void ViewerRequested(const QString& file);

private:
    QString FailureCause() const;
    QString WithCause(const QString& message) const;
    bool DropStoppedRun(const ProcessRun& run, const QString& output);
    bool Deliver(const ProcessRun& run, const QString& output, bool errorSeen);
    void ShowInformation();
    bool KeepOffGrid(const QString& output);
    bool PlaceInCell(const ProcessRun& run, const QString& output, bool errorSeen);
    bool CheckOutputFile(const QString& path, int process);
    bool RefuseOutputOfError(const QString& path);
    /// What is wrong with an output, in words that follow its name; empty when it can be placed.
    QString OutputProblem(const QString& path);
    void EraseLeftOver(const QString& path);
    void ShowRunError();
    void WarnOfMissingOutput(const QString& path);
    void UndoSegmentCut();
    void MakeSoundOfAnalysis();

    Uses m_use;
};

} // namespace kv
