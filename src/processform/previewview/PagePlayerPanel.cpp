/*
 * Fits the general player view to the parameter page: the base class gets this page's object names
 * and actions, and the constructor then adds check boxes, a length label, the Markers menu and the
 * import buttons of the time parameters. Playing goes through the player's transport and marker
 * work through the page's markers, so the panel adds no state of its own beyond a reference to the
 * page. The actions keep references to the player, the markers and the page, which must therefore
 * outlive the panel.
 */
#include "processform/previewview/PagePlayerPanel.h"

#include "platform/text/Text.h"
#include "processform/pagemarkers/TimeButtons.h"

#include <QCheckBox>
#include <QKeyEvent>

namespace kv {
namespace {

constexpr double kShortestSpan = 20;

} // namespace

PagePlayerPanel::PagePlayerPanel(Page& page, PageFrame& frame, ParamBox& params, PagePlayer& player,
                                 PageMarkers& markers)
    : PlayerView(player.Transport, markers.Commands,
                 {.ButtonsName = "TransportPnl",
                  .PositionBarName = "PlayTrk",
                  .ShortestSpan = kShortestSpan,
                  .LoopPtName = "GetLoopPtBtn",
                  .Play = [&player] { player.Transport.Play(); },
                  .AddLoopStart = [&markers] { markers.LoopStartToMarkers(); },
                  .AddEndTime = [&markers] { markers.EndTimeToMarker(); }}),
      m_page(page)
{
    // The waveform holds the keyboard for the whole panel, so it must accept focus by Tab and by
    // click. Keys that it ignores travel up to keyPressEvent.
    m_waveform->setFocusPolicy(Qt::StrongFocus);
    player.Prompt.Watch(this, [this](const QString& prompt) { m_waveform->SetPrompt(prompt); });
    // The panel may be hidden behind the report of a failed preview, and then the keyboard stays
    // where it is.
    page.Switches.ShowSelection.OnChange(this, [this](bool) {
        if (isVisible())
            TakeFocus();
    });
    AddControls(player, markers);
    AddMarkersMenu(frame.Section(PageSection::Markers), markers);
    AddTimeButtons(params);
    ReturnFocusWith([this] { TakeFocus(); });
    frame.Add(PagePlace::Player, this, 1);
}

void PagePlayerPanel::keyPressEvent(QKeyEvent* event)
{
    // A held space bar sends repeated presses. They go to the base class like any other key, so
    // holding it down switches between play and pause once and does not flicker.
    if (event->key() != Qt::Key_Space || event->isAutoRepeat())
        PlayerView::keyPressEvent(event);
    else if (m_transport.IsPlaying())
        m_transport.Pause();
    else
        m_transport.Play();
}

void PagePlayerPanel::AddControls(PagePlayer& player, PageMarkers& markers)
{
    m_transportRow->addWidget(
        BoundCheckBox("PlaySrceChk", "Play Source", player.PlaySource, "Hear the input instead of the preview"));
    m_transportRow->addWidget(BoundCheckBox("LpToDataChk", "LoopPt-->Data", markers.LoopToData,
                                            "Times that go to the markers go into the data file too"));
    m_transportRow->addStretch();
    m_markerRow->addStretch();

    QLabel* length = StyledLabel("secs", Look::Muted);
    Describe(length, "SfileLbl", "Length of the sound in seconds");
    m_transportRow->addWidget(length);
    // The length is read again at each change of the transport. With no sound loaded, the label
    // goes back to its starting text.
    connect(&m_transport, &Transport::Changed, length,
            [this, length] { length->setText(m_transport.HasSound() ? SecondsText(m_transport.Length()) : "secs"); });
}

// Entries that work on the page's data go to the markers object, while loops, the list commands
// and marker files use what the player view already provides.
void PagePlayerPanel::AddMarkersMenu(const MenuBuilder& menu, PageMarkers& markers)
{
    menu.Item("PlayPtToMrk1", "Play Point to Markers", "F3", [&markers] { markers.AddPlayPointMarker(); });
    // Ends by giving the keyboard back to the waveform, so that the space bar still plays after
    // the command.
    menu.Item("Start2Markers", "Loop &Start to Markers (+ Edit Memo)", "Ctrl+M", [this, &markers] {
        markers.LoopStartToMarkers();
        TakeFocus();
    });
    menu.Item("ReplaceMarker1", "Loop Start to Left Marker", "Ctrl+Shift+M",
              [&markers] { markers.LoopStartToLeftMarker(); });
    menu.Item("MrkEnd1", "&End Time (file-length) to Marker", "Shift+Alt+M", [&markers] { markers.EndTimeToMarker(); });
    menu.Separator();
    menu.Item("LoopsToMarkers1", "&Loops to Markers", "Ctrl+Shift+F3", [this] { GetLoops(); });
    menu.Item("MarkersToLoops1", "&Markers to Loops", "Alt+F3", [this] { SetLoops(); });
    menu.Item("MarkersToMemo1", "Markers to Data Memo", "Ctrl+Alt+D", [&markers] { markers.MarkersToMemo(); });
    menu.Item("MemoToMarkers1", "Data Memo to Markers", "Alt+D", [&markers] { markers.MemoToMarkers(); });
    menu.Separator();
    AddListCommands(menu);
    menu.Separator();
    menu.Item("LoadMarks1", "&Load Markers File", {}, [this] { m_markers.LoadMarkerFile(); });
    menu.Item("SaveMarks1", "&Save Markers As", {}, [this] { m_markers.SaveMarkerFile(); });
    menu.Tick("ReturnMarkers1", "Return &Markers to Main Page", "Shift+F3", m_page.Switches.ReturnMarkers);
}

void PagePlayerPanel::AddTimeButtons(ParamBox& params)
{
    // A button is made once for each possible parameter, numbered from 1, and starts hidden. Each
    // new layout of the page then shows just those that HasTimeButton accepts, so changing the
    // process creates and deletes nothing.
    for (int param = 1; param <= kMaxTimeButtons; ++param) {
        auto* button = new QToolButton;
        button->setText("T");
        Describe(button, QString("TBtn%1").arg(param), "Import time from marker");
        params.Panel(param).AddButton(button);
        button->hide();
        // The number is captured by value, so each button keeps its own after the loop has moved
        // on.
        connect(button, &QToolButton::clicked, this, [this, param] { ImportMarkerTimes(m_page, param); });
        connect(&m_page, &Page::LaidOut, button,
                [this, button, param] { button->setVisible(HasTimeButton(m_page, param)); });
    }
}

} // namespace kv
