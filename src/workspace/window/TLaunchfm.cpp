/*
 * Builds the main window out of panels and commands that share one Engine, then handles its keys,
 * height and closing. The order of construction counts: the grid and the player panel come before
 * the code that connects to them, and the run stopper comes last. Keys reach FormKeyDown through a
 * filter on the whole application. A close during a run becomes a question, a stop request and a
 * timer that tries again until nothing is busy.
 */
#include "workspace/window/TLaunchfm.h"

#include "app/engine/Engine.h"
#include "platform/files/Paths.h"
#include "workspace/files/FileFaults.h"
#include "workspace/graphs/commands/GraphCommands.h"
#include "workspace/gridview/CellInfoStrip.h"
#include "workspace/gridview/FileCommands.h"
#include "workspace/gridview/GridCommands.h"
#include "workspace/gridview/PatchGridView.h"
#include "workspace/gridview/ReportPanel.h"
#include "workspace/inputsview/InputsPanel.h"
#include "workspace/menus/view/MenuHelp.h"
#include "workspace/menus/view/ProcessMenus.h"
#include "workspace/panelsview/SidePanelsView.h"
#include "workspace/patchview/PatchControls.h"
#include "workspace/playerpanel/PlayerPanel.h"
#include "workspace/runcommands/RunCommands.h"
#include "workspace/window/RunStopper.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolBar>

namespace kv {

TLaunchfm::TLaunchfm(Engine& engine) : MainFrame(engine.State), m_engine(engine)
{
    setObjectName("Launchfm");
    AddGrid();
    m_player = new PlayerPanel(*this, engine.State, engine.Grid, engine.Player, engine.MarkerCommands, engine.Paste);
    auto* inputs = new InputsPanel(*this, engine.State, engine.Inputs, engine.Picker);
    connect(inputs, &InputsPanel::PoolImportRequested, this,
            [&engine] { engine.Picker.ImportFromPool(engine.Pool.List.IsEmpty(), engine.Pool.List.ShownEntry()); });
    AddUndoControls(*this, engine.State, engine.Undo);
    AddPresetCommands(*this, engine.ParamRun, engine.PresetFiles);
    AddProcessMenus();
    AddGraphCommands(*this, engine.Graphs);
    AddOwnControls();
    ResizeWithinScreen(this, {1225, 680});
    // A filter on the application object is called before an event reaches its receiver, whichever
    // widget that is.
    qApp->installEventFilter(this);
    // Installed after the window's own filter, so that it sees the keys of a run first.
    m_stopper = new RunStopper(*this);
    // AddOwnControls must have run by now, since it makes this button. A click on it during a run
    // ends in closeEvent, which asks before it stops anything.
    if (auto* exit = findChild<QWidget*>("ExitBtn"))
        m_stopper->LetThrough(exit);
    engine.Runner.SetRunWatch(m_stopper);
}

TLaunchfm::~TLaunchfm()
{
    // Takes back the pointer handed over in the constructor, so that the runner does not call a
    // watch whose window is gone.
    m_engine.Runner.SetRunWatch(nullptr);
}

void TLaunchfm::FormActivate()
{
    FitVisibleRows();
    // The name is taken out of the member before it is looked at, so a later activation neither
    // loads the file again nor repeats the error about a missing one.
    if (const QString file = std::exchange(CommandLineFile, {}); FileExists(file)) {
        // LoadFile is given no cell, so the selection has to be in place before it.
        m_engine.Navigator.SelectGridCell({1, 0});
        m_engine.Loader.LoadFile(LoadKind::RowSource, file);
    } else if (!file.isEmpty()) {
        m_engine.User.Error(MissingFileText(file), kMainPlace);
    }
    m_engine.State.Patch.RunPatchInCell = false;
    FocusGrid();
}

// Only a new number of rows moves the window's edge, so that a height the user gave it stays. The grid's part of the
// window changes by the difference between the rows it had and the rows it is to show.
void TLaunchfm::FitVisibleRows()
{
    const int rows = m_engine.State.Settings.VisibleRows;
    // Applies the layout changes still waiting in the queue; without this, the height read next
    // could be out of date.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int gridHeight = m_gridView->height();
    m_gridView->SetVisibleRows(rows);
    // The new number is stored even when the window is hidden, maximised or full screen and keeps
    // its size, so the same number does not resize it later.
    if (std::exchange(m_fittedRows, rows) == rows || !isVisible() || isMaximized() || isFullScreen())
        return;
    // With a window 680 high, a grid of 300 and a hint of 360, the new height is 680 - 300 + 360 =
    // 740.
    ResizeWithinScreen(this, {width(), height() - gridHeight + m_gridView->sizeHint().height()});
}

void TLaunchfm::closeEvent(QCloseEvent* event)
{
    if (m_stopper->Running()) {
        // The clean-up of a close cannot happen under a run; the run is stopped first, if the user wants that.
        event->ignore();
        // A second close that arrives while the question is open ends here instead of opening
        // another box.
        if (std::exchange(m_askingToClose, true))
            return;
        const Answer answer =
            m_engine.User.Ask(BoxKind::Confirmation, "A process is still running.\nStop it and close Kelvarinote?",
                              Buttons::YesNo, kMainPlace);
        m_askingToClose = false;
        if (answer == Answer::Yes) {
            m_stopper->RequestStop();
            CloseWhenIdle();
        }
        return;
    }
    // ShutDown can refuse; the window then stays open. The close repeated by CloseWhenIdle comes
    // through here too.
    event->setAccepted(m_engine.ShutDown());
    if (event->isAccepted())
        emit Closed();
    else
        FocusGrid();
}

bool TLaunchfm::eventFilter(QObject* watched, QEvent* event)
{
    // An open popup keeps its own keys, and so does another active window such as a dialog.
    if (event->type() != QEvent::KeyPress || QApplication::activePopupWidget() || !isActiveWindow())
        return false;
    // A key that is passed up to a parent comes by again.
    return watched == (focusWidget() ? focusWidget() : this) && FormKeyDown(*static_cast<QKeyEvent*>(event));
}

void TLaunchfm::CloseWhenIdle()
{
    QTimer::singleShot(50, this, [this] {
        // A loop level above 1 means that the timer fired inside a nested event loop, so a
        // function below it on the stack has yet to return. Closing now would shut the engine down
        // under that function.
        const bool busy =
            m_stopper->Running() || QApplication::activeModalWidget() || QThread::currentThread()->loopLevel() > 1;
        if (busy)
            CloseWhenIdle();
        else
            close();
    });
}

void TLaunchfm::AddGrid()
{
    m_gridView = new PatchGridView(m_engine.Grid);
    Place(Area::Grid, m_gridView, 1);
    Place(Area::CellInfo, new CellInfoStrip(m_engine.Display), 1);
    new ReportPanel(*this, m_engine.Report);
    new FileCommands(*this, m_engine);
    new PatchControls(*this, m_engine, *m_gridView);
    new GridCommands(*this, m_engine, *m_gridView);
    new SidePanelsView(*this, m_engine);
}

void TLaunchfm::AddProcessMenus()
{
    MenuCommands& commands = m_engine.Menus;
    new ProcessMenus(*this, commands, m_engine.Hints, m_engine.Dispatch);
    new MenuHelp(*this, m_engine.State, m_engine.Hints, m_engine.Help);
    connect(m_player, &PlayerPanel::ProcessChosen, this,
            [this](int process) { m_engine.Dispatch.RunProcess(process); });
    connect(m_player, &PlayerPanel::SelectionEditChosen, &commands, &MenuCommands::RunSelectionEdit);
}

void TLaunchfm::AddOwnControls()
{
    Menus().Section(MenuSection::FileExit).Item("Exit1", "E&xit", "Alt+F4", [this] { close(); });

    auto* gap = new QWidget;
    // The empty widget takes the spare width and so pushes EXIT to the far end of the tool bar.
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolBar()->addWidget(gap);
    ToolBar()->addWidget(TextButton("ExitBtn", "EXIT", [this] { close(); }));
}

bool TLaunchfm::FormKeyDown(const QKeyEvent& key)
{
    const auto* edit = qobject_cast<QLineEdit*>(focusWidget());
    const auto* memo = qobject_cast<QPlainTextEdit*>(focusWidget());
    // Line edits inside the player panel do not count as typing, so Space plays or pauses from
    // there too.
    const bool typingText =
        (edit && !edit->isReadOnly() && !m_player->isAncestorOf(edit)) || (memo && !memo->isReadOnly());
    Report& report = m_engine.Report;
    const bool readingReport = report.Showing() && !m_engine.State.Options.ShowQuickHelp();
    if (key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier && !typingText && !readingReport) {
        FocusGrid();
        if (report.Showing())
            report.Close();
        // The repeats of a held key are used up without effect; otherwise playing would flip on
        // and off.
        if (!key.isAutoRepeat())
            m_player->PlayOrPause();
        return true;
    }
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (enter && !report.Showing() && m_engine.State.Panels.InputsShowing()) {
        // A line edit that loses the focus emits editingFinished, so that happens before the
        // inputs are accepted.
        FocusGrid();
        m_engine.Inputs.Accept();
        return true;
    }
    // A text box keeps its Enter; elsewhere Enter runs the process chosen in an open process list.
    const bool inTextBox = edit && !edit->isReadOnly();
    if (enter && !report.Showing() && !inTextBox && m_engine.State.Panels.Showing() == SidePanel::Processes) {
        m_engine.Processes.RunSelectedProcess();
        FocusGrid();
        return true;
    }
    // Escape does everything that applies and is still passed on to the focused control, unlike
    // Space and Enter above.
    if (key.key() == Qt::Key_Escape)
        emit m_engine.State.Player.Stop();
    if (key.key() == Qt::Key_Escape && m_engine.State.Panels.InputsShowing())
        m_engine.Inputs.CancelInputs();
    if (key.key() == Qt::Key_Escape && report.Showing())
        report.Close();
    return false;
}

} // namespace kv
