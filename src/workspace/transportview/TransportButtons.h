#pragma once

#include "platform/ui/Controls.h"
#include "workspace/transport/Transport.h"

#include <QGroupBox>
#include <QWidget>

namespace kv {

/// PLAY or PAUSE and STOP, between the buttons that work on the loop.
class TransportButtons : public QWidget {
public:
    /// `play` starts playback; the window may have to find the sound first.
    TransportButtons(Transport& transport, const QString& name, Handler play);
};

/// The choices of where playback starts.
class PlayFromBox : public QGroupBox {
public:
    explicit PlayFromBox(Transport& transport);
};

} // namespace kv
