#pragma once

#include <QStringList>

namespace kv {

/// What the marker commands need of the editor that shows the current parameter's data file.
class DataMemo {
public:
    virtual ~DataMemo() = default;

    virtual bool IsShown() const = 0;
    virtual QStringList Lines() const = 0;
    /// Counts as the user's own edit.
    virtual void SetLines(const QStringList& lines) = 0;
    /// Counted from 0.
    virtual int CaretLine() const = 0;
};

} // namespace kv
