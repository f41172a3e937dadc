/*
 * Builds the dialog of the parameter page and runs it modally each time the form asks for it.
 * AddControls fills the frame with panels and commands and then hands the form a callback,
 * Operate, that leads to ShowPage. ShowPage sizes the window for the current process, enables or
 * disables rendering and blocks in exec until the dialog ends. The form ends it through Closing,
 * which accepts; the other ways out go through reject, which cancels the form first.
 */
#include "processform/window/TGenFm3.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DesktopDialogs.h"
#include "platform/ui/ShortcutTable.h"
#include "platform/ui/Theme.h"
#include "processform/page/PageAccess.h"
#include "processform/panels/InfilePanel.h"
#include "processform/panels/ModeBox.h"
#include "processform/panels/OptionBox.h"
#include "processform/panels/OutfilePanel.h"
#include "processform/panels/PageCommands.h"

#include <QKeyEvent>
#include <QTimer>

#include <chrono>
#include <utility>

namespace kv {

// Leaves the frame and the parameter box null, so Frame and Params must not be used until
// AddControls has run.
TGenFm3::TGenFm3(ProcessForm& form, const Options& options, WithoutControls) : m_form(form), m_options(options) {}

TGenFm3::TGenFm3(ProcessForm& form, const Options& options) : TGenFm3(form, options, WithoutControls{})
{
    setObjectName("GenFm3");
    AddControls();

    // Styling several hundred controls would delay the first page, so it is done while the user looks for a sound.
    QTimer::singleShot(std::chrono::seconds(1), this, [this] {
        // The picture from grab is thrown away; drawing it forces the styling and layout. The
        // timer is bound to this window and lapses if the window is destroyed within the second.
        ensurePolished();
        grab();
    });
}

void TGenFm3::AddControls()
{
    m_frame = new PageFrame(m_form.Page);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_frame);

    // In the order of the Tab key.
    Page& page = m_form.Page;
    new ModeBox(page, *m_frame);
    new OptionBox(page, *m_frame);
    m_params = new ParamBox(page, *m_frame);
    new OutfilePanel(page, *m_frame);
    AddPageSwitches(page, *m_frame);
    AddSpeechCommands(page, *m_frame);
    AddCommands();
    new InfilePanel(page, *m_frame);
    new ShortcutTable(this, {m_frame->MenuBar()});

    page.Status.Caption.Watch(this, [this](const QString& caption) { setWindowTitle(caption); });
    // Accepting bypasses reject, so a page closed by the form is not cancelled as well.
    connect(&m_form, &ProcessForm::Closing, this, &QDialog::accept);
    m_form.Operate = [this] { ShowPage(); };
}

TGenFm3::~TGenFm3()
{
    // The callback captures this window, and the form can outlive it.
    m_form.Operate = {};
}

void TGenFm3::AddCommands()
{
    const auto render = [this] { m_form.Render(); };
    const auto reset = [this] { m_form.Reset(); };
    QPushButton* ok = m_render = TextButton("OKBtn", "RENDER", render, "Run the process with these settings");
    SetLook(ok, Look::Primary);
    ok->setMinimumWidth(ok->fontMetrics().horizontalAdvance("RENDER") * 5 / 2);
    m_frame->Add(PagePlace::Actions, TextButton("ResetBtn", "RESET", reset, "Reset the page to its defaults"));
    m_frame->Add(PagePlace::Actions,
                 TextButton(
                     "CancelBtn", "CANCEL", [this] { reject(); }, "Leave without running the process"));
    m_frame->Add(PagePlace::Actions, ok);
    ok->setDefault(true);

    QAction* renderItem =
        m_frame->Section(PageSection::FileRun).Item("Render1", "RENDER Process", "Ctrl+Return", render);
    // Key_Enter is the key of the number pad, Return the main one. setShortcuts replaces the whole
    // list, so the existing shortcut is passed in again.
    renderItem->setShortcuts({renderItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    m_renderItem = renderItem;
    m_frame->Section(PageSection::FilePage).Item("Resetpage1", "&Reset Page (all defaults)", {}, reset);
    // The frame gets the first chance to use Esc; the window closes when HandleEscape returns
    // false.
    m_frame->Section(PageSection::FileExit).Item("CancelExit1", "CANCEL+EXIT", "Esc", [this] {
        if (!m_frame->HandleEscape())
            reject();
    });
}

namespace {

/// A page of many parameters starts taller, so that more of its rows show at once.
QSize StartingSize(int params, bool enlarge)
{
    constexpr int kWidth = 1284;
    // Sixteen parameters give a height of 802, thirteen to fifteen 750, and fewer 710. Enlarged,
    // 1284 by 710 becomes 1644 by 909 after rounding.
    const int height = params > 15 ? 802 : params > 12 ? 750 : 710;
    return QSize(kWidth, height) * (enlarge ? 1.28 : 1);
}

} // namespace

void TGenFm3::ShowPage()
{
    const bool enlarge = m_options.Autoscale() || m_options.Formscale();
    const QSize starting = StartingSize(m_form.Page.Description().ParamCount(), enlarge);
    // Before the first showing there is no native window, and the starting width applies. Later
    // showings keep the width the user left, while the height follows the process again.
    const int width = windowHandle() ? this->width() : starting.width();
    // Creates the native window, so it must follow the test of windowHandle above.
    winId();
    ResizeWithinScreen(this, {width, starting.height()});
    PlaceAsPage(this, enlarge);
    FocusParamSlider(m_form.Page);
    // Without its program the process cannot run; the page still shows its parameters.
    const QString missing = m_form.Page.Setup.MissingProgram;
    m_render->setEnabled(missing.isEmpty());
    m_renderItem->setEnabled(missing.isEmpty());
    m_render->setToolTip(missing.isEmpty() ? "Run the process with these settings"
                                           : "The CDP program " + missing + " is not installed");
    exec();
}

void TGenFm3::reject()
{
    m_form.Cancel();
    QDialog::reject();
}

void TGenFm3::keyPressEvent(QKeyEvent* event)
{
    // Keys that a child control ignores arrive here as well; hasFocus restricts this to F2 pressed
    // while the window itself has the focus.
    if (event->key() == Qt::Key_F2 && hasFocus())
        m_form.Page.Voice.Boxes.Note("Clearing page");
    else
        QDialog::keyPressEvent(event);
}

} // namespace kv
