/*
 * Assembles the player panel from a waveform, a position bar, transport buttons, marker fields and
 * loop buttons, and wires the buttons to the transport, the marker commands or the handlers in the
 * setup. It keeps no playback state itself; the parts follow the transport and the marker list on
 * their own. The rows and the side column stay reachable as members, so that a derived window can
 * append its controls after construction.
 */
#include "workspace/transportview/PlayerView.h"

#include "workspace/transportview/MarkerPairView.h"
#include "workspace/transportview/PositionBar.h"
#include "workspace/transportview/TransportButtons.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace kv {

PlayerView::PlayerView(Transport& transport, MarkerCommands& commands, const Setup& setup)
    : m_transport(transport), m_markers(commands), m_waveform(new WaveformView(transport, setup.ShortestSpan)),
      m_transportRow(new QHBoxLayout), m_markerRow(new QHBoxLayout), m_sideColumn(new QVBoxLayout)
{
    setObjectName("WavPnl");
    setAccessibleName("Player");
    SetLook(this, Look::Card);

    m_transportRow->setSpacing(8);
    m_transportRow->addWidget(new TransportButtons(transport, setup.ButtonsName, setup.Play));
    m_transportRow->addWidget(
        BoundCheckBox("LoopChk", "Loop", transport.Looping, "Loop-play between yellow loop points"));

    m_markerRow->setSpacing(3);
    m_markerRow->addWidget(new MarkerPairView(commands.List()));
    m_markerRow->addSpacing(3);
    m_markerRow->addWidget(
        TextButton(setup.LoopPtName, "LoopPt", setup.AddLoopStart, "Loop start to Markers (Ctrl+M)"));
    m_markerRow->addWidget(
        TextButton("EndTimeBtn", "Endtime", setup.AddEndTime, "File-length to marker (Shift+Alt+M)"));
    m_getLoops = TextButton(
        "GetLoopsBtn", "Get Loops", [&] { commands.LoopsToMarkers(transport.LoopStart(), transport.LoopEnd()); },
        "Loop points to Markers  (Shift+Ctrl+F3)");
    m_setLoops = TextButton(
        "SetLoopsBtn", "Set Loops", [&] { transport.MarkersToLoops(); }, "Markers to Loop points  (Alt+F3)");
    m_markerRow->addWidget(m_getLoops);
    m_markerRow->addWidget(m_setLoops);

    // The stretch follows the box, so what a window adds to this column later lands at the bottom.
    m_sideColumn->addWidget(new PlayFromBox(transport));
    m_sideColumn->addStretch();

    auto* main = new QVBoxLayout;
    main->setSpacing(3);
    main->addWidget(m_waveform, 1);
    // The bar shares the column and the shortest span with the waveform; both are needed for its
    // knob to stand under the play line.
    main->addWidget(new PositionBar(transport, setup.PositionBarName, setup.ShortestSpan));
    main->addLayout(m_transportRow);
    main->addSpacing(1);
    main->addLayout(m_markerRow);

    auto* whole = new QHBoxLayout(this);
    whole->setContentsMargins(6, 6, 6, 6);
    whole->addLayout(main, 1);
    whole->addLayout(m_sideColumn);
}

// Reaches the buttons that exist at the time of the call, at every depth, check boxes and radio
// buttons included. Call it once, after the window has added its own controls: a second call would
// run the handler twice per click.
void PlayerView::ReturnFocusWith(const Handler& takeFocus)
{
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::clicked, this, takeFocus);
}

void PlayerView::AddListCommands(const MenuBuilder& menu)
{
    menu.Item("InsertMrk1", "&Insert Marker (make gap)", {}, [this] { m_markers.InsertMarker(); });
    menu.Item("DeleteMark1", "&Delete Marker (and close gap)", "Shift+Ctrl+Del", [this] { m_markers.DeleteMarker(); });
    menu.Item("ClearMrk1", "&Clear Markers", {}, [this] { m_markers.List().ClearMarkers(); });
}

} // namespace kv
