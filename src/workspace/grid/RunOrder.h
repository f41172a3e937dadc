#pragma once

#include "workspace/grid/CellNames.h"

#include <QMap>
#include <QStringList>

namespace kv {

/// The order in which the cells were made, and so the order in which a patch runs them again.
class RunOrder {
public:
    static constexpr int kMaxEntries = 128;

    const QStringList& Names() const { return m_names; }

    /// The position counted from 1; 0 when the cell is not listed.
    int FindInRunList(const QString& cellName) const;

    /// Ignores a blank name, one that is listed already, and any name once the list is full.
    void AddToRunList(const QString& cellName);
    void RemoveFromRunList(const QString& cellName);
    void ClearRunList();

    /// Replaces the whole list, under the rules of AddToRunList.
    void SetNames(const QStringList& cellNames);

private:
    QStringList m_names;
};

/// For each row that a change has reached, the first column that has to run again.
class TPatchcheck {
public:
    void MarkRowForRerun(CellPos cell);
    bool CellNeedsRerun(CellPos cell) const;

    /// -1 when the row is not marked.
    int PatchCheckColumn(int row) const;
    void ClearPatchChecks();

private:
    QMap<int, int> m_firstColumnOfRow;
};

} // namespace kv
