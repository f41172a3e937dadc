#pragma once

#include "workspace/frame/MainFrame.h"

namespace kv {

class Engine;
class PatchGridView;
class PlayerPanel;
class RunStopper;

/// The main window. Each of its widgets owns its controls, handlers and menu items; this class puts them together.
class TLaunchfm : public MainFrame {
    Q_OBJECT
public:
    explicit TLaunchfm(Engine& engine);
    ~TLaunchfm() override;

    /// Once all windows exist, and whenever the user comes back from one of the program's non-modal windows.
    void FormActivate();

    /// Becomes the source of row A at the first activation that finds it.
    QString CommandLineFile;

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddGrid();
    void AddProcessMenus();
    void AddOwnControls();
    /// Makes the window as tall as the grid's visible rows need, when their number has changed.
    void FitVisibleRows();
    /// Sees every key before the focused control does. True when the key was used.
    bool FormKeyDown(const QKeyEvent& key);
    /// Closes the window once the stopped run and what it asks are over.
    void CloseWhenIdle();

    Engine& m_engine;
    PatchGridView* m_gridView = nullptr;
    PlayerPanel* m_player = nullptr;
    int m_fittedRows = 0;
    RunStopper* m_stopper = nullptr;
    bool m_askingToClose = false;
};

} // namespace kv
