#pragma once

#include "processform/command/CommandText.h"
#include "processform/preview/PagePlayer.h"
#include "processform/preview/PreviewFiles.h"
#include "processform/session/ProcessForm.h"
#include "runengine/runner/ScriptRunner.h"
#include "runengine/scripts/TScriptFm.h"
#include "workspace/state/WorkspaceState.h"

#include <QMap>
#include <QObject>

namespace kv {

/// Runs the page's command on a scratch copy of the input and keeps each result, with its parameters and data files,
/// as a numbered preview. The numbers are in `Page::Preview`.
class Previews : public QObject {
    Q_OBJECT
public:
    Previews(ProcessForm& form, PagePlayer& player, WorkspaceState& state, TScriptFm& writer, ScriptRunner& runner);

    /// What the last run printed, after it has failed and until the user closes it.
    Watched<QStringList> Report;

    /// The button: as RunPreview, but it explains why a mode with many outputs has no preview.
    void PreviewBtnClick();
    void RunPreview();

    /// Puts the preview's parameters on the page and its sound into the player.
    void ChoosePreview(int number);
    void DeleteLastPreview();
    /// The user's command, after which the page stays in use.
    void ClearXfiles1Click();
    void ClearPreviews();

signals:
    void NumbersChanged();

private:
    bool MakePreview(int number);
    ScriptRequest PrepareScript(const CommandSets& sets) const;
    bool RunJob();
    void LoadReport(const RunReport& report);
    void SynthesizeAnalysis(int channels);
    void StoreParameters();

    void ErasePreviewsFrom(int first);
    void RescueDatafiles(int first);
    void CheckAdoption(const FormResult& result);

    Page& m_page;
    PagePlayer& m_player;
    WorkspaceState& m_state;
    TScriptFm& m_writer;
    ScriptRunner& m_runner;
    PreviewFiles m_files;
    /// Of the previews that made their output.
    QMap<int, QStringList> m_signatures;
};

} // namespace kv
