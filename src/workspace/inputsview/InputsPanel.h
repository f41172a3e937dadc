#pragma once

#include "workspace/frame/MainFrame.h"
#include "workspace/inputs/InputPicker.h"

#include <QFrame>

class QLayout;

namespace kv {

/// Shows while a request waits for its further inputs.
class InputsPanel : public QFrame {
    Q_OBJECT
public:
    InputsPanel(MainFrame& frame, WorkspaceState& state, SecondaryInputs& inputs, InputPicker& picker);

signals:
    /// The receiver passes the file pool's selection to InputPicker::ImportFromPool.
    void PoolImportRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLayout* MakeHeading();
    QWidget* MakeList();
    QLayout* MakeListButtons();
    QLayout* MakeDecision(MainFrame& frame);

    WorkspaceState& m_state;
    SecondaryInputs& m_inputs;
    InputPicker& m_picker;
};

} // namespace kv
