#pragma once

#include "processform/frame/PageFrame.h"
#include "processform/panels/ParamBox.h"
#include "processform/session/ProcessForm.h"
#include "workspace/settings/Settings.h"

#include <QDialog>

class QAction;
class QPushButton;

namespace kv {

/// The window of the parameter page, shown whenever `form` is opened. Features bring their own controls and menu items
/// into its frame.
class TGenFm3 : public QDialog {
public:
    TGenFm3(ProcessForm& form, const Options& options);
    ~TGenFm3() override;

    PageFrame& Frame() const { return *m_frame; }
    ParamBox& Params() const { return *m_params; }

    /// Any way of closing the window but RENDER cancels the page.
    void reject() override;

protected:
    /// For a window that calls AddControls only when it is needed.
    struct WithoutControls {};
    TGenFm3(ProcessForm& form, const Options& options, WithoutControls);
    void AddControls();

    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddCommands();
    void ShowPage();

    ProcessForm& m_form;
    const Options& m_options;
    PageFrame* m_frame = nullptr;
    ParamBox* m_params = nullptr;
    QPushButton* m_render = nullptr;
    QAction* m_renderItem = nullptr;
};

} // namespace kv
