/*
 * Declares a proxy over Fusion that paints a few controls itself and leaves the rest, geometry
 * included, to the base.
 */
#pragma once

#include <QProxyStyle>

namespace kv {

/// Fusion with flat ticks, sliders and boxes. Fusion's own outlines vanish on a dark ground.
class FlatStyle : public QProxyStyle {
public:
    FlatStyle() : QProxyStyle("Fusion") {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;

private:
    // Both helpers change pen and brush, and rely on drawComplexControl to save the painter, turn
    // antialiasing on and restore it afterwards.
    void DrawSlider(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const;
    // Meant for combo boxes and spin boxes: a control that is not a combo box is treated as a spin
    // box.
    void DrawArrowBox(ComplexControl control, const QStyleOptionComplex& option, QPainter& painter,
                      const QWidget* widget) const;
};

} // namespace kv
