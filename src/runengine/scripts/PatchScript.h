#pragma once

#include <QList>
#include <QStringList>

#include <functional>

namespace kv {

/// The recipe of the cells made since a patch was last saved or loaded: what each adds to the patch script, in the
/// order in which they ran. Cells are named as "A_3".
class PatchScript {
public:
    /// The lines that run `cell`, after "SET inchans=" when `inChans` is above 0. A cell that is run again keeps
    /// its place, because later cells depend on it.
    void AddCall(const QString& cell, const QStringList& lines, int inChans = 0);

    /// A line that prepares an input of `cell`.
    void AddConversion(const QString& cell, const QString& line);

    void RemovePatchScriptLines(const QString& cell);
    void Clear() { m_entries.clear(); }

    /// Lets `edit` change the name and the lines of every cell, for when cells have moved.
    void Rewrite(const std::function<void(QString& cell, QStringList& conversions, QStringList& call)>& edit);
    /// Makes `cell` run just before `later`.
    void MoveBefore(const QString& cell, const QString& later);

    bool IsEmpty() const { return m_entries.isEmpty(); }
    QStringList Lines() const;

    /// The cell whose sound is the result of the patch; empty when no cell is called.
    QString LastOutputCell() const;

private:
    struct Entry {
        QString Cell;
        QStringList Conversions;
        QStringList Call;
    };

    Entry& EntryOf(const QString& cell);

    QList<Entry> m_entries;
};

} // namespace kv
