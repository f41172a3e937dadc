#pragma once

#include "platform/ui/MenuBuilder.h"
#include "workspace/markers/MarkerCommands.h"
#include "workspace/transport/Transport.h"
#include "workspace/transportview/WaveformView.h"

#include <QFrame>

class QBoxLayout;

namespace kv {

/// A whole player with markers, to which a window adds its own controls:
///
///     waveform and position bar      | PLAY FROM
///     transport buttons ...          | side column
///     marker pair and its buttons ...
class PlayerView : public QFrame {
public:
    /// What differs from window to window.
    struct Setup {
        QString ButtonsName;
        QString PositionBarName;
        double ShortestSpan = 0;
        QString LoopPtName;
        Handler Play;
        Handler AddLoopStart;
        Handler AddEndTime;
    };

    PlayerView(Transport& transport, MarkerCommands& commands, const Setup& setup);

protected:
    /// Gives the keyboard back to where the window wants it after every click on one of the buttons.
    void ReturnFocusWith(const Handler& takeFocus);

    void GetLoops() { m_getLoops->click(); }
    void SetLoops() { m_setLoops->click(); }
    /// The items that insert, delete and clear markers.
    void AddListCommands(const MenuBuilder& menu);

    Transport& m_transport;
    MarkerCommands& m_markers;
    WaveformView* const m_waveform;
    QBoxLayout* const m_transportRow;
    QBoxLayout* const m_markerRow;
    QBoxLayout* const m_sideColumn;

private:
    QPushButton* m_getLoops = nullptr;
    QPushButton* m_setLoops = nullptr;
};

} // namespace kv
