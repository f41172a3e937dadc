#pragma once

#include <QStringList>

namespace kv {

/// Clears the way for new files without giving up the old ones. Unless Commit() is called, whatever was written
/// under these names is erased again and the old files return.
class SetAside {
public:
    explicit SetAside(const QStringList& paths);
    ~SetAside();
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;

    /// False when a file could not be moved out of the way.
    bool WayIsClear() const { return m_failure.isEmpty(); }
    /// Which file stayed in the way, and why; empty when none did.
    const QString& Failure() const { return m_failure; }
    void Commit();

private:
    struct Entry {
        QString Path;
        QString Kept; // empty when there was no file
    };

    QList<Entry> m_entries;
    QString m_failure;
};

} // namespace kv
