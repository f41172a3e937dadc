/*
 * Turns glyph commands into icons that are drawn afresh at the size asked for. DrawnIcon and
 * ProgramIcon wrap a GlyphEngine in a QIcon; when the icon is painted, the engine picks a colour,
 * scales the 24-unit square to the target, and has PathOf parse the stroked and then the filled
 * commands. The engine caches nothing, so a changed palette shows at its next paint.
 */
#include "platform/ui/Icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QTextStream>

namespace kv {
namespace {

constexpr double kUnits = 24;

QPainterPath PathOf(const char* commands)
{
    QString text = commands;
    QTextStream in(&text);
    const auto number = [&] {
        double value = 0;
        in >> value;
        return value;
    };
    // The braces matter: they fix the order of the two reads, x before y, which parentheses would
    // leave open.
    const auto point = [&] { return QPointF{number(), number()}; };

    QPainterPath path;
    for (char command = 0; !(in >> Qt::ws).atEnd();) {
        in >> command;
        if (command == 'Z') {
            path.closeSubpath();
        } else if (command == 'H') {
            path.lineTo(number(), path.currentPosition().y());
        } else if (command == 'V') {
            path.lineTo(path.currentPosition().x(), number());
        } else if (const QPointF first = point(); command == 'M') {
            // The condition above has already read this point, as it does for any letter but Z, H
            // and V.
            path.moveTo(first);
        } else if (command == 'L') {
            path.lineTo(first);
        } else if (command == 'Q') {
            path.quadTo(first, point());
        } else if (command == 'C') {
            // Read in a statement of its own, since two reads among the arguments could happen in
            // either order.
            const QPointF second = point();
            path.cubicTo(first, second, point());
        } else {
            const double radius = number();
            path.addEllipse(first, radius, radius);
        }
    }
    return path;
}

class GlyphEngine : public QIconEngine {
public:
    GlyphEngine(const Glyph& glyph, const QColor& colour, const QColor& ground = {})
        : m_glyph(glyph), m_colour(colour), m_ground(ground)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QColor colour = ColourFor(mode, state);
        const double side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Centres the square: in a 32 by 16 rectangle the side is 16 and the origin moves to (8,
        // 0). The scale is then 16 / 24, so the pen of 1.8 comes out 1.2 pixels wide.
        painter->translate(QRectF(rect).center() - QPointF(side, side) / 2);
        painter->scale(side / kUnits, side / kUnits);
        if (m_ground.isValid()) {
            QPainterPath tile;
            tile.addRoundedRect(0, 0, kUnits, kUnits, 5, 5);
            painter->fillPath(tile, m_ground);
        }
        painter->strokePath(PathOf(m_glyph.Stroked), QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->fillPath(PathOf(m_glyph.Filled), colour);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new pixmap's contents are undefined until it is filled.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new GlyphEngine(m_glyph, m_colour, m_ground); }

private:
    QColor ColourFor(QIcon::Mode mode, QIcon::State state) const
    {
        const QPalette palette = QApplication::palette();
        // Tested first, so that even an icon with a fixed colour takes the palette's disabled one.
        if (mode == QIcon::Disabled)
            return palette.color(QPalette::Disabled, QPalette::ButtonText);
        if (m_colour.isValid())
            return m_colour;
        return palette.color(state == QIcon::On ? QPalette::HighlightedText : QPalette::ButtonText);
    }

    // Copies two pointers, not the text, so the strings must outlive the icon, as literals do.
    Glyph m_glyph;
    QColor m_colour;
    QColor m_ground;
};

} // namespace

QIcon DrawnIcon(const Glyph& glyph, const QColor& colour)
{
    return QIcon(new GlyphEngine(glyph, colour));
}

QIcon ProgramIcon()
{
    constexpr Glyph kMark{"M4.5 10.5 V13.5 M7.5 8 V16 M10.5 5 V19 M19 5.5 L13 12 L19 18.5"};
    return QIcon(new GlyphEngine(kMark, QColor(0x4fb3d9), QColor(0x16181c)));
}

} // namespace kv
