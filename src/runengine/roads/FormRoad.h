#pragma once

#include "runengine/finish/RunFinisher.h"
#include "runengine/hosts/RunHosts.h"
#include "runengine/launch/RunLauncher.h"
#include "runengine/roads/FormPreparer.h"

#include <QObject>

namespace kv {

/// Runs a process whose command the user composes on the parameter page, in the mix editor or in the band editor.
class FormRoad : public QObject {
    Q_OBJECT
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        const RunHosts& Hosts;
        FileLoader& Loader;
        TScriptFm& Writer;
        ScriptRunner& Runner;
        FormPreparer& Preparer;
        RunLauncher& Launcher;
        FurtherOutputs& Further;
        RunFinisher& Finisher;
    };
    explicit FormRoad(const Uses& uses) : m_use(uses) {}

    /// True when the run has done its work.
    bool RunProcessWithForm(int process, int mode, EditorKind editor, const ProcessInput& input);

signals:
    /// The page has been rendered; the receiver writes the Csound script of `outputCell` from the working copy.
    void PaulstretchRendered(const QString& inputLength, kv::CellPos outputCell);

private:
    FormResult ShowWindow(EditorKind editor, FormSetup& setup, const ProcessInput& input, CellPos outputCell);
    ComStrRec ShowMixEditor(const FormSetup& setup, CellPos outputCell);
    void TakeFormCommand(const FormResult& result, EditorKind editor, const ProcessInput& input);
    void CancelProcess(int process, CellPos outputCell);
    void ApplyPitchOptions(const QStringList& values);
    void ApplyEnvelopeOptions(const QStringList& values);
    bool FinishEnvelopeEdit(CellPos outputCell);
    bool RunCommand(const FormResult& result, EditorKind editor, const ProcessInput& input);
    /// Keeps the result of the cell under the name that the band editor proposed as well.
    void KeepCopy(CellPos cell, const QString& target);
    void WriteRenameScript(int previewNo, CellPos outputCell);

    Uses m_use;
};

} // namespace kv
