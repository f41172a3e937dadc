/*
 * Paints check and radio indicators, sliders, combo boxes and spin boxes itself, and hands other
 * elements and controls to QProxyStyle. The two draw overrides filter what they are asked for,
 * save the painter, switch antialiasing on, run a helper and restore. Geometry is not overridden,
 * so the helpers ask subControlRect where the parts lie. Colours come from the application's
 * palette, and the file dialogs' icons from glyphs.
 */
#include "platform/ui/FlatStyle.h"

#include "platform/ui/Icons.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace kv {
namespace {

constexpr double kCorner = 4;

constexpr Glyph kNewFolder{"M3 19 V5 H9 L11 8 H21 V19 Z M12 10.5 V16.5 M9 13.5 H15"};
constexpr Glyph kComputer{"M3 4 H21 V16 H3 Z M8 20 H16 M12 16 V20"};
constexpr Glyph kHome{"M3 11 L12 3 L21 11 M5.5 9 V20 H18.5 V9 M10 20 V14 H14 V20"};
constexpr Glyph kDrive{"M3 8 H21 V17 H3 Z M16 12.5 H18"};

/// The theme's colours, not those that a style sheet gave the widget.
QColor Colour(QPalette::ColorRole role)
{
    return QApplication::palette().color(role);
}

QColor Accent(const QStyleOption& option)
{
    return Colour(option.state.testFlag(QStyle::State_Enabled) ? QPalette::Highlight : QPalette::Light);
}

QRectF InsideStroke(const QRect& rect)
{
    // A one-pixel pen is centred on its line, so half of it would fall outside the rectangle. For
    // a 20 by 10 rectangle at the origin the outline runs from 0.5 to 19.5 and from 0.5 to 9.5,
    // which covers whole pixels.
    return QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
}

void DrawTick(const QStyleOption& option, QPainter& painter, bool round)
{
    const bool on = option.state.testFlag(QStyle::State_On);
    // One pixel less than the space leaves room for the outline: a 16 by 16 rectangle gives a side
    // of 15, centred as 0.5 to 15.5.
    const double side = std::min(option.rect.width(), option.rect.height()) - 1;
    QRectF box(0, 0, side, side);
    box.moveCenter(QRectF(option.rect).center());
    const bool enabled = option.state.testFlag(QStyle::State_Enabled);
    painter.setPen(on ? Accent(option) : enabled ? Colour(QPalette::PlaceholderText) : Colour(QPalette::Mid));
    painter.setBrush(on ? Accent(option) : Colour(QPalette::Base));
    painter.drawRoundedRect(box, round ? side / 2 : 3, round ? side / 2 : 3);
    if (!on)
        return;

    const auto at = [&](double x, double y) { return box.topLeft() + QPointF(x, y) * side; };
    painter.setPen(QPen(Colour(QPalette::HighlightedText), side * (round ? 0.42 : 0.15), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    // With a round cap a point is painted as a disc as wide as the pen: 0.42 of the side, or 6.3
    // for a side of 15.
    if (round)
        painter.drawPoint(box.center());
    else
        painter.drawPolyline(QPolygonF({at(0.24, 0.53), at(0.43, 0.72), at(0.77, 0.3)}));
}

/// `direction` is 1 for down and -1 for up.
void DrawChevron(QPainter& painter, const QRect& area, int direction)
{
    const QPointF centre = QRectF(area).center();
    painter.setPen(QPen(Colour(QPalette::PlaceholderText), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // y grows downwards, so with direction 1 the middle point lies 1.75 below the centre and the
    // ends 1.75 above it; -1 turns this over. The size stays 7 by 3.5, whatever the area.
    painter.drawPolyline(QPolygonF({centre + QPointF(-3.5, -1.75 * direction), centre + QPointF(0, 1.75 * direction),
                                    centre + QPointF(3.5, -1.75 * direction)}));
}

} // namespace

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The helpers change pen and brush, and the caller may go on using this painter, so its state
    // has to be put back.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    DrawTick(*option, *painter, element == PE_IndicatorRadioButton);
    painter->restore();
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (control != CC_Slider && control != CC_ComboBox && control != CC_SpinBox) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (control == CC_Slider)
        DrawSlider(*option, *painter, widget);
    else
        DrawArrowBox(control, *option, *painter, widget);
    painter->restore();
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* data) const
{
    // Zero turns each of these off: no icons on dialog buttons, a drop-down list instead of a
    // menu-like popup for combo boxes, no etching of disabled text.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_ComboBox_Popup || hint == SH_EtchDisabledText)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
}

QIcon FlatStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The toolkit's own pictures for the file dialogs come from another desktop; these follow the skin.
    switch (icon) {
    case SP_ArrowBack:
        return DrawnIcon(glyph::Left);
    case SP_ArrowForward:
        return DrawnIcon(glyph::Right);
    case SP_FileDialogToParent:
        return DrawnIcon(glyph::Up);
    case SP_FileDialogNewFolder:
        return DrawnIcon(kNewFolder);
    case SP_FileDialogDetailedView:
        return DrawnIcon(glyph::List);
    case SP_FileDialogListView:
        return DrawnIcon(glyph::Grid);
    case SP_DirIcon:
    case SP_DirOpenIcon:
    case SP_DirClosedIcon:
    case SP_DirLinkIcon:
        return DrawnIcon(glyph::Folder);
    case SP_FileIcon:
    case SP_FileLinkIcon:
        return DrawnIcon(glyph::File);
    case SP_ComputerIcon:
        return DrawnIcon(kComputer);
    case SP_DirHomeIcon:
        return DrawnIcon(kHome);
    case SP_DriveHDIcon:
        return DrawnIcon(kDrive);
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

void FlatStyle::DrawSlider(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const
{
    const QRectF groove = subControlRect(CC_Slider, &option, SC_SliderGroove, widget);
    const QRectF handle = subControlRect(CC_Slider, &option, SC_SliderHandle, widget);
    const QPointF knob = handle.center();
    const bool level = option.state.testFlag(State_Horizontal);
    // The low end is the left one, or the bottom one when upright, where y is larger. The inset of
    // 2 is half the pen's width: in a groove from 0 to 100 the line runs from 2 to 98 and its
    // round caps reach 0 and 100.
    const QPointF low = level ? QPointF(groove.left() + 2, knob.y()) : QPointF(knob.x(), groove.bottom() - 2);
    const QPointF high = level ? QPointF(groove.right() - 2, knob.y()) : QPointF(knob.x(), groove.top() + 2);
    painter.setPen(QPen(Colour(QPalette::Midlight), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(low, high);
    painter.setPen(QPen(Accent(option), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(low, knob);

    // Leaves room for the focus ring, whose pen of 2 adds 1 to the radius: a handle 16 across
    // gives 6.5, or 7.5 with the ring, out of 8.
    const double radius = std::min(handle.width(), handle.height()) / 2 - 1.5;
    painter.setPen(option.state.testFlag(State_HasFocus) ? QPen(Accent(option), 2) : QPen(Qt::NoPen));
    painter.setBrush(Colour(option.state.testFlag(State_Enabled) ? QPalette::WindowText : QPalette::Light));
    painter.drawEllipse(knob, radius, radius);
}

void FlatStyle::DrawArrowBox(ComplexControl control, const QStyleOptionComplex& option, QPainter& painter,
                             const QWidget* widget) const
{
    painter.setPen(Colour(option.state.testFlag(State_HasFocus) ? QPalette::Highlight : QPalette::Midlight));
    // An empty QBrush paints nothing, so a disabled box shows what lies behind it.
    painter.setBrush(option.state.testFlag(State_Enabled) ? QBrush(Colour(QPalette::Base)) : QBrush());
    painter.drawRoundedRect(InsideStroke(option.rect), kCorner, kCorner);
    if (control == CC_ComboBox) {
        DrawChevron(painter, subControlRect(control, &option, SC_ComboBoxArrow, widget), 1);
    } else if (option.subControls.testFlag(SC_SpinBoxUp)) {
        // A spin box set to show no buttons leaves them out of its subControls and so gets no
        // chevrons; the up button stands for both.
        DrawChevron(painter, subControlRect(control, &option, SC_SpinBoxUp, widget), -1);
        DrawChevron(painter, subControlRect(control, &option, SC_SpinBoxDown, widget), 1);
    }
}

} // namespace kv
