#pragma once

#include <QList>
#include <QString>

namespace kv {

inline constexpr int kMaxGraphPoints = 1000;
inline constexpr int kMaxGraphDecimals = 6;

enum class YSign {
    Plain,
    AroundZero,
    /// For ratios, whose small values need as much room as their large ones.
    AroundMid,
};

/// The axes. A "place" on one runs from 0 at its low end to 1 at its high end.
struct GraphScale {
    double XLow = 0;
    double XHigh = 1000;
    int XDecimals = 3;

    YSign Sign = YSign::Plain;
    double YLow = 0;
    double YMid = 50;
    double YHigh = 100;
    int YDecimals = 2;

    /// The steps of the Y slider; an empty range leaves them to the Y axis.
    int SliderMin = 0;
    int SliderMax = 0;

    /// An axis without extent stands for the missing column of a one-column file.
    bool HasX() const { return XHigh > XLow; }
    bool HasY() const { return YHigh > YLow; }
    /// YMid lies on the middle row, with a scale of its own on either side.
    bool IsSplit() const { return Sign != YSign::Plain && YLow < YMid && YMid < YHigh; }
    /// The level on which a new graph lies.
    double BaseY() const { return IsSplit() ? YMid : YLow; }

    double PlaceOfX(double x) const;
    double PlaceOfY(double y) const;
    double XAt(double place) const;
    double YAt(double place) const;

    /// Rounded to the axis's decimals, with more of them only where that would leave the axis.
    QString XText(double x) const;
    QString YText(double y) const;

    bool operator==(const GraphScale&) const = default;
};

/// Kept as text, so that a value which nobody edits is written exactly as it was read.
struct GraphPoint {
    QString XText;
    QString YText;

    double X() const { return XText.toDouble(); }
    double Y() const { return YText.toDouble(); }

    bool operator==(const GraphPoint&) const = default;
};

using GraphPoints = QList<GraphPoint>;

struct GraphData {
    GraphScale Scale;
    /// X never decreases.
    GraphPoints Points;
    /// These points only carry the curve to the edges; the user is asked whether they belong in the file.
    bool PointAddedAtStart = false;
    bool PointAddedAtEnd = false;
};

/// A level line from edge to edge.
GraphData NewGraph(const GraphScale& scale);

/// The shortest text that keeps a value that the user gave.
QString PlainNumber(double value);

} // namespace kv
