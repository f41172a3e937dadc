#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/transport/Transport.h"

#include <QWidget>

class QBoxLayout;

namespace kv {

class GraphView;
class WaveformView;

/// The sound that the graph will act on, drawn above it on the same width. Its play position crosses the graph, and
/// follows the mouse there.
class GraphSoundPanel : public QWidget {
public:
    GraphSoundPanel(GraphView& view, AudioOutput& speakers, const Settings& settings, Dialogs& dialogs);
    ~GraphSoundPanel() override;

    /// Without a sound the panel only says so. A sound slowed by `timeFactor` shows the times of the sound itself.
    void OpenPlayFile(const QString& file, double timeFactor = 1);
    void CloseSound() { m_transport.Close(); }
    void PlayOrPause();
    /// As the editor opens: a sound that cannot be heard here says so only when the user asks to play it.
    void PlayAtOnce();

private:
    void AddButtons(QBoxLayout* row);
    void AddPlayFrom(QBoxLayout* row);
    void AddTimes(QBoxLayout* row);
    void StopAt(double seconds);

    Transport m_transport;
    QWidget* m_controls = new QWidget;
    QWidget* m_noSound;
    WaveformView* m_wave;
    double m_timeFactor = 1;
    bool m_tellFailures = true;
};

} // namespace kv
