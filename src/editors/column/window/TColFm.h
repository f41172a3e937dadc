#pragma once

#include "editors/column/page/DataEditor.h"
#include "workspace/help/HelpDocuments.h"

#include <QDialog>

class QMenuBar;

namespace kv {

class OperationPanel;

/// The DATA EDITOR's window. It shows itself when the editor is opened.
class TColFm : public QDialog {
public:
    TColFm(DataEditor& editor, HelpDocuments& help, Dialogs& dialogs);

    /// Every way of leaving but Cancel and Run+Exit.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowModal();
    void LayOut(QMenuBar* menuBar);
    QLayout* MakeButtons();
    void AddFileMenu(QMenuBar* bar);
    void AddOperationMenus(QMenuBar* bar);
    void AddHelpMenu(QMenuBar* bar);
    void RunBtnClick();
    void ShowCdpHelp();

    DataEditor& m_editor;
    HelpDocuments& m_help;
    Dialogs& m_dialogs;
    Watched<QString> m_status;
    Watched<bool> m_resetOnExit{true};
    OperationPanel* m_operations;
};

} // namespace kv
