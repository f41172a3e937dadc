/*
 * Draws the numbered snapshot buttons with their clear buttons, and adds menu items for the same
 * actions. Clicks and menu keys for a single slot go through the shared SnapshotButtons, while
 * clearing a range goes straight to the page's Snapshots. Each button repaints when Snapshots
 * reports a change, so it needs no state of its own.
 */
#include "processform/presetsview/SnapshotPanel.h"

#include "platform/ui/Controls.h"

#include <QGridLayout>
#include <QPainter>

namespace kv {

namespace {

constexpr int kButtonsPerRow = 4;
const QColor kEmptyButton(181, 181, 191);

// Its look comes from IsStored at the time of painting: green on black for a filled slot, black on
// grey for an empty one.
class SnapshotButton : public QAbstractButton {
public:
    SnapshotButton(int slot, const Snapshots& snapshots, SnapshotButtons& buttons)
        : m_slot(slot), m_snapshots(snapshots), m_buttons(buttons)
    {
        setText(QString::number(slot));
        Describe(this, "PBtn" + text(), "Snapshot " + text() + ": click to store or recall, double-click to clear");
        setFocusPolicy(Qt::NoFocus); // each has a key of its own
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        connect(this, &QAbstractButton::clicked, this, [this] { m_buttons.SelectSnapshot(m_slot); });
        // Any change repaints every button, since the slot is not looked at here.
        connect(&snapshots, &Snapshots::StoredChanged, this, [this] { update(); });
    }

    QSize sizeHint() const override { return {2 * fontMetrics().height(), fontMetrics().height() + 4}; }

protected:
    // The first click of the pair has already selected the snapshot. Not calling the base class
    // keeps the second press from counting as another click.
    void mouseDoubleClickEvent(QMouseEvent*) override { m_buttons.ClearSnapshot(m_slot); }

    void paintEvent(QPaintEvent*) override
    {
        const bool stored = m_snapshots.IsStored(m_slot);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(stored || isDown() ? palette().color(QPalette::Highlight) : kEmptyButton);
        painter.setBrush(stored ? Qt::black : kEmptyButton);
        // Moving the edges in by half a pixel puts the one-pixel outline on whole pixels, so it is
        // sharp and not cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(stored ? Qt::green : Qt::black);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    int m_slot;
    const Snapshots& m_snapshots;
    SnapshotButtons& m_buttons;
};

} // namespace

SnapshotPanel::SnapshotPanel(Page& page, PageFrame& frame) : PageCard("SnapPnl", "SNAPSHOTS"), m_buttons(page)
{
    Snapshots& snapshots = page.Snapshots;
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    // Moves the first item of the card into the grid's top row, so that "Clear:" can stand beside
    // it.
    grid->addItem(Content->takeAt(0), 0, 0, 1, kButtonsPerRow);
    // Slots count from 1 and cells from 0: slot 6 has index 5 and lands in row 2, column 1.
    for (int index = 0; index < Snapshots::kLastSlot; ++index)
        grid->addWidget(new SnapshotButton(index + 1, snapshots, m_buttons), 1 + index / kButtonsPerRow,
                        index % kButtonsPerRow);

    constexpr int kClearColumn = kButtonsPerRow + 1;
    // An empty column serves as the gap before the clear buttons.
    grid->setColumnMinimumWidth(kButtonsPerRow, 4);
    grid->addWidget(StyledLabel("Clear:", Look::Muted), 0, kClearColumn, Qt::AlignCenter);
    const auto addClear = [&](int row, const QString& caption, int first, int last) {
        QPushButton* button = TextButton(
            "ClearSnaps" + QString::number(row), caption,
            [&snapshots, first, last] { snapshots.ClearSnapshots(first, last); }, "Clear snapshots " + caption);
        button->setFixedSize(3 * fontMetrics().height(), fontMetrics().height() + 4);
        grid->addWidget(button, row, kClearColumn);
    };
    // The first two ranges match the rows of four beside them, so they must change along with
    // kButtonsPerRow.
    addClear(1, "1-4", 1, 4);
    addClear(2, "5-8", 5, 8);
    addClear(3, "ALL", 1, Snapshots::kLastSlot);

    Content->addLayout(grid);
    frame.Add(PagePlace::Snapshots, this);
    AddMenuItems(frame, snapshots);
}

void SnapshotPanel::AddMenuItems(const PageFrame& frame, Snapshots& snapshots)
{
    const MenuBuilder menu = frame.Section(PageSection::Snapshots);
    // One key for each slot, so kLastSlot must not go beyond these 12 characters.
    const QString keys = "1234567890-=";
    const QStringList beyondNine{"1&0", "11 (&-)", "12 (&=)"};
    for (int slot = 1; slot <= Snapshots::kLastSlot; ++slot) {
        const QString number = QString::number(slot);
        // value() falls back to its second argument for an index outside the list: slot 3 asks for
        // -7 and gets "&3", slot 10 asks for 0 and gets "1&0".
        menu.Item("Snap" + number, "Snapshot " + beyondNine.value(slot - 10, "&" + number),
                  QString("Alt+") + keys[slot - 1], [this, slot] { m_buttons.SelectSnapshot(slot); });
    }
    menu.Item("ClearSnap1", "&Clear Selected Snapshot", "Alt+Del", [this] { m_buttons.ClearSelectedSnapshot(); });
    menu.Item("ClearAllSnaps1", "Clear All Snapshots", {},
              [&snapshots] { snapshots.ClearSnapshots(1, Snapshots::kLastSlot); });
}

} // namespace kv
