#pragma once

#include "workspace/transport/Transport.h"

#include <QPixmap>
#include <QWidget>

namespace kv {

/// Draws a transport's sound, the left channel upwards and the right one downwards, with its loop points and play
/// position. The left mouse button sets the loop start and the right one the loop end.
class WaveformView : public QWidget {
    Q_OBJECT
public:
    /// The width stands for at least `shortestSpan` seconds, so that short sounds are all drawn to one scale; with 0
    /// every sound fills it.
    WaveformView(Transport& transport, double shortestSpan);

    /// Shown in place of a sound, and beside one that has not been played yet.
    void SetPrompt(const QString& prompt);
    /// For a window without loop points.
    void HideLoop() { m_showsLoop = false; }
    /// The sound is a copy slowed by `factor`; the ruler and the times on the lines count the seconds of the sound
    /// itself.
    void SetTimeFactor(double factor)
    {
        m_timeFactor = factor > 0 ? factor : 1;
        update();
    }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    double Span() const;
    double XOf(double seconds) const;
    QRectF WaveArea() const;
    void DragLoopPoint(Qt::MouseButtons buttons, double x);

    const QPixmap& Picture();
    void DrawRuler(QPainter& painter) const;
    void DrawWaveform(QPainter& painter) const;
    void DrawLoop(QPainter& painter) const;
    void DrawTimeLine(QPainter& painter, int labelRow, const QColor& colour, double seconds) const;

    Transport& m_transport;
    const double m_shortestSpan;
    QString m_prompt;
    bool m_showsLoop = true;
    double m_timeFactor = 1;
    /// The ruler and the waveform, which stay the same while the lines move over them.
    QPixmap m_picture;
};

} // namespace kv
