#pragma once

#include "platform/dialogs/Dialogs.h"
#include "platform/observe/Watched.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>

class QAction;
class QCheckBox;

// Makers of the usual controls, so that each has its object name, accessible name and hint.
namespace kv {

using Handler = std::function<void()>;

/// Gives a control its object name, and its hint as tool tip and accessible name.
void Describe(QWidget* control, const QString& name, const QString& hint);

/// Without a hint the caption is the accessible name. Enter does not click it unless it has the focus.
QPushButton* TextButton(const QString& name, const QString& caption, Handler onClick, const QString& hint = {});
QToolButton* IconButton(const QString& name, const Glyph& glyph, const QString& hint, Handler onClick);
QCheckBox* BoundCheckBox(const QString& name, const QString& caption, Watched<bool>& value, const QString& hint = {});
QLabel* StyledLabel(const QString& text, Look look);

/// Keeps a tick and a value equal, whichever of them changes.
void Bind(QAbstractButton* button, Watched<bool>& value);
void Bind(QAction* action, Watched<bool>& value);

/// An edit box that shows `value` and writes the user's typing back to it.
QLineEdit* BoundEdit(const QString& name, const QString& hint, Watched<QString>& value);

/// Makes a window accept files that are dropped on it, each of which goes to `onFile`.
void AcceptDroppedFiles(QWidget* window, std::function<void(const QString&)> onFile);

/// A left click on the panel itself, or on a part of it that takes no clicks (a label), not on one of its controls.
void OnBackgroundClick(QWidget* panel, Handler onClick);

/// Moves a window to `place` (see BoxPlace), or centres it on `asker`, and keeps it on the screen.
void PlaceWindow(QWidget* window, const QWidget* asker, OptionalPlace place = {});

/// Resizes a window to its starting size, or to as much of that as its screen holds.
void ResizeWithinScreen(QWidget* window, QSize size);

/// One line of plain text that gives way to an ellipsis rather than widen its window.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(const QString& text = {}, Qt::TextElideMode mode = Qt::ElideRight);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::TextElideMode m_mode;
};

/// An edit for a path: while it does not have the keyboard, a path too long for it shows its start and its file name
/// with an ellipsis between, rather than only its end.
class PathEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kv
