#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kv::catalogue {

/// A line of a catalogue file: a keyword, the words after it, and further fields after each "|".
struct SourceLine {
    QString Place; ///< "file:line"
    QString Keyword;
    QString Rest; ///< All that follows the keyword.
    QStringList Words;
    QStringList Fields;
};

/// Collects every fault of a reading, worded as a compiler would so that an editor can jump to it.
class Faults {
public:
    void Add(const SourceLine& line, const QString& text) { m_lines << line.Place + ": error: " + text; }
    /// Reports the fault unless `holds`, which it returns.
    bool Require(bool holds, const SourceLine& line, const QString& text);
    const QStringList& Lines() const { return m_lines; }

private:
    QStringList m_lines;
};

/// The lines that are neither empty nor comments.
QList<SourceLine> SplitSource(const QString& fileName, const QString& text);

} // namespace kv::catalogue
