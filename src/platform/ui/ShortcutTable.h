#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;
class QWidget;

namespace kv {

/// Answers a window's keys from its menus: the first item in menu order that carries the key, hidden items included.
/// Qt alone would drop the keys of hidden items and answer a key that two items share with neither.
class ShortcutTable : public QObject {
public:
    /// `menus` are the menus and menu bars to search, in order. Their keys are collected when the window is shown.
    ShortcutTable(QWidget* window, const QList<QWidget*>& menus);

    /// Takes up the keys of items that were added while the window was showing.
    void Refresh();
    QAction* ItemFor(const QKeySequence& key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QAction*> KeyedItems() const;
    bool Trigger(const QKeySequence& key) const;

    QWidget* m_window;
    QList<QWidget*> m_menus;
    QList<QKeySequence> m_keys;
};

} // namespace kv
