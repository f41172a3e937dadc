#pragma once

#include <QList>
#include <QStringList>

namespace kv {

/// The process grids are numbered from 1.
inline constexpr int kProcessGridGroups = 5;

struct ProcessGridCell {
    /// 0 when the line has no readable number.
    int Process = 0;
    QString Name;
};

struct ProcessGridRow {
    QString Heading;
    QList<ProcessGridCell> Cells;
};

/// The file in the program folder.
QString ProcessGridFileName(int group);

/// Reads lines "*Heading" and "[206] Cut;", as far as 21 rows of 20 cells hold them. The first row of the result has
/// no heading: it holds the cells that stand before any.
QList<ProcessGridRow> ParseProcessGrid(const QStringList& lines);

} // namespace kv
