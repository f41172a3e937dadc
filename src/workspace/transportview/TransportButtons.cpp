/*
 * Builds the row of transport buttons and the box that chooses where playback starts. Clicks call
 * the transport directly, except for play, which runs the handler passed in. The look is derived
 * again from the transport at each Changed signal, so the buttons keep no state of their own. The
 * radio buttons and the transport's From value follow each other in both directions.
 */
#include "workspace/transportview/TransportButtons.h"

#include <QBoxLayout>
#include <QRadioButton>

namespace kv {
namespace {

struct PlayFromChoice {
    PlayFrom From;
    const char* Name;
    const char* Caption;
    const char* Hint;
};

constexpr const char* kMarkerHint = "After STOP, play from 1st marker (0 if blank)";
// One row per radio button, in the order on screen. The handlers in PlayFromBox keep references to
// these rows, so the table must have static lifetime.
constexpr PlayFromChoice kChoices[] = {
    {PlayFrom::LoopStart, "RBLoop", "Loop start", "After STOP, continue from Loop start (default)"},
    {PlayFrom::PlayCursor, "RBPosn", "Play Cursor", "After STOP, continue from Play position"},
    {PlayFrom::StartOfFile, "RBStart", "Start of File", "After STOP, play from beginning of file"},
    {PlayFrom::LeftMarker, "RBMrk", "Left Marker", kMarkerHint},
    {PlayFrom::BothMarkers, "RBMrks", "L-R Markers", kMarkerHint},
};

} // namespace

TransportButtons::TransportButtons(Transport& transport, const QString& name, Handler play)
{
    setObjectName(name);
    setAccessibleName("Transport");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(2);

    // Sizes follow the font: a height of 16 makes buttons 30 by 28, and the play and pause buttons
    // 56 wide.
    const int side = fontMetrics().height() + 12;
    const auto add = [&](const QString& button, const Glyph& glyph, const QString& hint, Handler onClick) {
        QToolButton* made = IconButton(button, glyph, hint, std::move(onClick));
        made->setFixedSize(side + 2, side);
        row->addWidget(made);
        return made;
    };
    // Serves both rewind and forward, since the play position may be on either side of the loop
    // start: with the loop at 5 seconds, 8 goes back and 2 goes forward.
    const auto rewind = [&transport] { transport.RewindToLoopStart(); };
    auto* toStart = add("ToStartBtn", glyph::ToStart, "Set loop-start to Start-of-file",
                        [&transport] { transport.SetLoopStart(0); });
    auto* back = add("RewdBtn", glyph::Rewind, "Back to Loop Start", rewind);
    auto* playBtn = add("PlayBtn", glyph::Play, "PLAY", std::move(play));
    auto* pause =
        add("PauseBtn", glyph::Pause, "PAUSE (continues from same point)", [&transport] { transport.Pause(); });
    auto* stop = add("StopBtn", glyph::Stop, "STOP", [&transport] { transport.Stop(); });
    auto* forward = add("FFwdBtn", glyph::Forward, "Fwd to Loop Start", rewind);
    auto* toEnd = add("ToEndBtn", glyph::ToEnd, "Set loop-end to end-of-file",
                      [&transport] { transport.SetLoopEnd(transport.Length()); });

    for (QToolButton* main : {playBtn, pause}) {
        main->setFixedWidth(2 * side);
        SetLook(main, Look::Primary);
    }

    // Captures the button pointers by value because it outlives the constructor. It also runs once
    // at the end of the constructor, as no signal has come by then.
    const auto follow = [=, this, &transport] {
        // Taken from the active group, so that the colour does not change with the row's own
        // enabled state.
        const QColor onAccent = palette().color(QPalette::Active, QPalette::HighlightedText);
        playBtn->setIcon(DrawnIcon(glyph::Play, transport.IsOpen() ? onAccent : QColor()));
        pause->setIcon(DrawnIcon(glyph::Pause, onAccent));
        // One leaves before the other comes, so that the row never has to make room for both.
        (transport.IsPlaying() ? playBtn : pause)->hide();
        (transport.IsPlaying() ? pause : playBtn)->show();
        stop->setEnabled(transport.IsPlaying());
        for (QToolButton* button : {toStart, back, forward, toEnd})
            button->setEnabled(transport.HasSound());
        // Disables the whole row of a closed transport, whatever was set per button above. An open
        // one without a sound keeps the play button enabled, as its handler may have to find the
        // sound first.
        setEnabled(transport.IsOpen());
    };
    connect(&transport, &Transport::Changed, this, follow);
    follow();
}

PlayFromBox::PlayFromBox(Transport& transport) : QGroupBox("PLAY FROM")
{
    setObjectName("PlayBox");
    QSizePolicy keepsItsPlace = sizePolicy();
    // The hidden box keeps its space, so the controls below it in the column do not jump.
    keepsItsPlace.setRetainSizeWhenHidden(true);
    setSizePolicy(keepsItsPlace);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(0);
    for (const PlayFromChoice& choice : kChoices) {
        auto* button = new QRadioButton(choice.Caption);
        Describe(button, choice.Name, choice.Hint);
        button->setAccessibleName(choice.Caption);
        column->addWidget(button);
        // Order among the buttons does not matter: Qt refuses to uncheck the checked one of an
        // exclusive set, and checking another unchecks it.
        transport.From.Watch(button, [button, &choice](PlayFrom from) { button->setChecked(from == choice.From); });
        // A change of choice toggles two buttons; only the one that goes on may write its value.
        connect(button, &QRadioButton::toggled, this, [&transport, &choice](bool on) {
            if (on)
                transport.From = choice.From;
        });
    }

    // After a pause the choice has no say until the next stop.
    connect(&transport, &Transport::Changed, this, [this, &transport] {
        // While playing, the box stays as it was: hidden by a pause, it remains hidden after
        // resuming and comes back with the stop.
        if (!transport.IsPlaying())
            setVisible(transport.State() != PlayState::Paused);
    });
}

} // namespace kv
