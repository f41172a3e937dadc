#pragma once

#include "workspace/transport/Transport.h"

#include <QSlider>

namespace kv {

/// Follows the play position and moves it, on the scale of a WaveformView with the same `shortestSpan`.
class PositionBar : public QSlider {
public:
    PositionBar(Transport& transport, const QString& name, double shortestSpan);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double Span() const;
    void Follow();

    Transport& m_transport;
    const double m_shortestSpan;
};

} // namespace kv
