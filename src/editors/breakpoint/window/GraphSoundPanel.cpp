/*
 * Plays a sound above the graph and links its play position to a place across the graph. One
 * transport serves the buttons, the waveform, the position bar, the times and the graph, which
 * follow its signals. The position goes to the graph as a fraction of the length, and a drag there
 * sends a fraction back. OpenPlayFile decides whether the controls or the notice about a missing
 * image is seen.
 */
#include "editors/breakpoint/window/GraphSoundPanel.h"

#include "editors/breakpoint/window/GraphView.h"
#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Theme.h"
#include "workspace/transportview/PositionBar.h"
#include "workspace/transportview/WaveformView.h"

#include <QBoxLayout>
#include <QRadioButton>

namespace kv {

GraphSoundPanel::GraphSoundPanel(GraphView& view, AudioOutput& speakers, const Settings& settings, Dialogs& dialogs)
    : m_transport(speakers, settings), m_noSound(StyledLabel("SOUND-WAVE IMAGE NOT AVAILABLE", Look::Muted))
{
    m_transport.Looping = false;
    m_transport.From = PlayFrom::StartOfFile;
    auto* wave = m_wave = new WaveformView(m_transport, 0);
    wave->HideLoop();
    wave->setFixedHeight(wave->minimumSizeHint().height() + 8);
    QPushButton* showWave = TextButton("ShowWavBtn", "SHOW WAV", {}, "Display bitmap of WAV file (if available)");
    // Reached by Tab only, so a click does not take the keyboard focus from the graph.
    showWave->setFocusPolicy(Qt::TabFocus);
    showWave->setCheckable(true);
    showWave->setChecked(true);
    connect(showWave, &QPushButton::toggled, wave, &QWidget::setVisible);

    auto* row = new QHBoxLayout;
    AddButtons(row);
    AddPlayFrom(row);
    row->addStretch();
    AddTimes(row);
    row->addWidget(showWave);

    auto* controls = new QVBoxLayout(m_controls);
    controls->setContentsMargins({});
    controls->setSpacing(4);
    controls->addLayout(row);
    controls->addWidget(wave);
    controls->addWidget(new PositionBar(m_transport, "PlayTrk", 0));
    auto* layout = new QVBoxLayout(this);
    // The side margins of the plot are used here too, so that a moment in the waveform lies above
    // the same moment in the graph.
    layout->setContentsMargins(view.PlotMargins().left(), 0, view.PlotMargins().right(), 0);
    layout->addWidget(m_controls);
    layout->addWidget(m_noSound);

    const auto showPosition = [this, &view] {
        // A paused sound keeps its mark on the graph; otherwise a sound that is not playing
        // removes it. At 3 s of a 12 s sound the view gets 0.25.
        const bool moving = m_transport.IsPlaying() || m_transport.State() == PlayState::Paused;
        view.ShowPlayPosition(moving ? std::optional(m_transport.PlayPosition() / m_transport.Length()) : std::nullopt);
    };
    connect(&m_transport, &Transport::Moved, &view, showPosition);
    connect(&m_transport, &Transport::Changed, &view, showPosition);
    connect(&m_transport, &Transport::Failed, this, [this, &dialogs](const QString& message) {
        if (m_tellFailures)
            dialogs.Note(message);
    });
    // Pressing stops playback first, so that the drag alone then sets the position. A drag to 0.25
    // of a 12 s sound gives 3 s.
    connect(&view, &GraphView::Pressed, &m_transport, &Transport::Stop);
    connect(&view, &GraphView::Dragged, this,
            [this](double place) { m_transport.SetPlayPosition(place * m_transport.Length()); });
}

// The controls refer to the transport, so they must go before it does.
GraphSoundPanel::~GraphSoundPanel()
{
    // Members are destroyed before QWidget deletes its children, so the transport would otherwise
    // go first. A deleted child leaves its parent, so it is not deleted twice.
    delete m_controls;
}

void GraphSoundPanel::AddButtons(QBoxLayout* row)
{
    // Both buttons share one handler, which chooses by the transport's state.
    const auto playOrPause = [this] { PlayOrPause(); };
    QToolButton* play = IconButton("PlayBtn", glyph::Play, "PLAY", playOrPause);
    QToolButton* pause = IconButton("PauseBtn", glyph::Pause, "PAUSE (continues from same point)", playOrPause);
    QToolButton* stop = IconButton("StopBtn", glyph::Stop, "STOP", [this] { m_transport.Stop(); });
    QToolButton* toStart =
        IconButton("ToStartBtn", glyph::ToStart, "Set Play-point to Start-of-file", [this] { StopAt(0); });
    QToolButton* toEnd =
        IconButton("ToEndBtn", glyph::ToEnd, "Set Play-point to end-of-file", [this] { StopAt(m_transport.Length()); });
    for (QToolButton* button : {toStart, play, pause, stop, toEnd})
        row->addWidget(button);
    for (QToolButton* button : {play, pause})
        button->setMinimumWidth(3 * fontMetrics().height());
    // With m_controls as context, the connection ends when the buttons it uses are deleted.
    connect(&m_transport, &Transport::Changed, m_controls, [=, this] {
        play->setVisible(!m_transport.IsPlaying());
        pause->setVisible(m_transport.IsPlaying());
        stop->setEnabled(m_transport.IsPlaying());
    });
}

void GraphSoundPanel::AddPlayFrom(QBoxLayout* row)
{
    auto* start = new QRadioButton("Start of File");
    auto* cursor = new QRadioButton("Play Cursor");
    Describe(start, "RBStart", "After STOP, play from beginning of file");
    Describe(cursor, "RBPosn", "After STOP, continue from Play position");
    start->setChecked(true);
    start->setFocusPolicy(Qt::TabFocus);
    cursor->setFocusPolicy(Qt::TabFocus);
    // Radio buttons under one parent exclude each other, so the first one's signal reports both
    // choices.
    connect(start, &QRadioButton::toggled, this,
            [this](bool on) { m_transport.From = on ? PlayFrom::StartOfFile : PlayFrom::PlayCursor; });
    row->addSpacing(fontMetrics().height());
    row->addWidget(StyledLabel("PLAY FROM", Look::Heading));
    row->addWidget(start);
    row->addWidget(cursor);
}

void GraphSoundPanel::AddTimes(QBoxLayout* row)
{
    auto* times = new QLabel;
    times->setObjectName("TimeLbl");
    // Room for the longest expected text keeps the row from shifting while the time runs.
    times->setMinimumWidth(fontMetrics().horizontalAdvance("Length: 0000.000    Time: 0000.000"));
    row->addWidget(StyledLabel("SOUNDFILE", Look::Heading));
    row->addWidget(times);
    const auto show = [this, times] {
        // Dividing by the factor turns played time into the sound's own time: a 2 s sound slowed
        // by 4 lasts 8 s and is shown as 2.000.
        times->setText("Length: " + Fixed(m_transport.Length() / m_timeFactor, 3) +
                       "    Time: " + Fixed(m_transport.PlayPosition() / m_timeFactor, 3));
    };
    connect(&m_transport, &Transport::Moved, times, show);
    connect(&m_transport, &Transport::Changed, times, show);
}

void GraphSoundPanel::OpenPlayFile(const QString& file, double timeFactor)
{
    // A factor of zero or less becomes 1, so the division for the time label never meets zero.
    m_timeFactor = timeFactor > 0 ? timeFactor : 1;
    m_wave->SetTimeFactor(m_timeFactor);
    if (FileExists(file))
        m_transport.Open(file);
    // Asks the transport and not the file, so a file that exists but gives no sound also brings up
    // the notice.
    m_controls->setVisible(m_transport.HasSound());
    m_noSound->setVisible(!m_transport.HasSound());
}

void GraphSoundPanel::PlayOrPause()
{
    // Does nothing when there is no sound to play.
    if (m_transport.IsPlaying())
        m_transport.Pause();
    else if (m_transport.HasSound())
        m_transport.Play();
}

void GraphSoundPanel::PlayAtOnce()
{
    // Only failures signalled during the call are held back; one that arrives later is shown.
    m_tellFailures = false;
    PlayOrPause();
    m_tellFailures = true;
}

void GraphSoundPanel::StopAt(double seconds)
{
    // Stop goes first, so that the position set afterwards is the one that remains.
    m_transport.Stop();
    m_transport.SetPlayPosition(seconds);
}

} // namespace kv
