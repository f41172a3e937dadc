#pragma once

#include "editors/band/list/BandList.h"
#include "runengine/hosts/RunHosts.h"
#include "workspace/grid/GridModel.h"
#include "workspace/help/HelpDocuments.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QMenuBar;

namespace kv {

class BandFields;

/// The band editor: lists the bands of a spectrum and what is to happen to each. Its input is the current cell, and
/// its output goes to the next one.
class TSplitfm : public QDialog, public BandEditorHost {
public:
    TSplitfm(WorkspaceState& state, const GridModel& grid, ScriptRunner& runner, HelpDocuments& help, Dialogs& dialogs);

    BandResult ShowBandEditor() override;

private:
    QMenuBar* MakeMenus();
    QLayout* MakeList();
    QWidget* MakeFilePanel();
    QLayout* MakeButtons(ScriptRunner& runner);
    void ShowInput();
    void ChangeFolder();
    /// A name in the outfile folder that no file has yet, after the input's source.
    void AutoOutf();
    /// The proposed copy, or its first channel file, exists.
    bool OutfileTaken() const;
    void ClearDlgs();
    void OKBtnClick();

    WorkspaceState& m_state;
    const GridModel& m_grid;
    HelpDocuments& m_help;
    Dialogs& m_dialogs;
    BandList m_bands;
    Watched<bool> m_stereo;
    Watched<bool> m_resetOnExit;
    BandFields* m_fields;
    QListWidget* m_list;
    QLabel* m_input;
    QLabel* m_output;
    QLabel* m_status;
    /// Where a copy of the result is kept besides its cell; empty until the user chooses a folder.
    QString m_outDir;
    QString m_outFile;
};

} // namespace kv
