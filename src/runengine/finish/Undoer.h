#pragma once

#include "runengine/finish/FurtherOutputs.h"

#include <QObject>

namespace kv {

/// Takes back the last cell of the current row.
class Undoer : public QObject {
    Q_OBJECT
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        CellDisplay& Display;
        GridClearer& Clearer;
        PatchScript& PatchMemo;
        FurtherOutputs& Further;
    };
    explicit Undoer(const Uses& uses) : m_use(uses) {}

    /// The text of the Undo menu item.
    QString UndoCaption() const;

    /// The menu command: says what it is about to undo.
    void Undo();
    void UndoLastProcess();

signals:
    /// A segment that may be waiting to be pasted is gone.
    void SegmentCutUndone();

private:
    void Refuse(const QString& spoken, const QString& shown) const;

    Uses m_use;
};

} // namespace kv
