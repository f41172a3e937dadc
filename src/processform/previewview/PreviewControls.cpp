/*
 * Joins the previews to the page: a button and a menu item start a run, a number box picks one of
 * the kept previews, and a report card stands in for the player after a failure. Commands go out
 * as calls on Previews. Answers come back by two ways: NumbersChanged refreshes the number box,
 * and the watched Report swaps the card with the player.
 */
#include "processform/previewview/PreviewControls.h"

#include "processform/page/PageDetails.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <algorithm>

namespace kv {

PreviewControls::PreviewControls(Page& page, PageFrame& frame, Previews& previews, PagePlayerPanel& player)
    : m_page(page), m_previews(previews), m_player(player)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    AddNumber(row);
    AddButton(frame, row);
    AddReport(frame);
    frame.Add(PagePlace::Preview, this);

    const MenuBuilder edit = frame.Section(PageSection::EditPreviews);
    edit.Item("PrevuDelete1", "Delete Last Preview", "Ctrl+Z", [&previews] { previews.DeleteLastPreview(); });
    edit.Item("ClearXfiles1", "Clear all Previews", "Alt+Z", [&previews] { previews.ClearXfiles1Click(); });
}

void PreviewControls::AddButton(PageFrame& frame, QBoxLayout* row)
{
    const auto preview = [this] { Preview(); };
    QPushButton* button =
        TextButton("PreviewBtn", "PREVIEW", preview, "Hear these settings before rendering them (F4)");
    button->setIcon(DrawnIcon(glyph::Sound));
    row->addWidget(button);
    QAction* item = frame.Section(PageSection::FileRun).Item("RunProcess1", "Run Process (preview)", "F4", preview);

    // The button reads the state of the menu item, so the item is set first. For a mode that
    // writes loose segments the button disappears but F4 still works, and PreviewBtnClick can
    // explain why there is no preview.
    connect(&m_page, &Page::LaidOut, this, [this, button, item] {
        item->setEnabled(PreviewAllowed(m_page.ProcessNo()));
        button->setVisible(item->isEnabled() && !WritesLooseSegments(m_page.ProcessNo(), m_page.Mode()));
    });
}

void PreviewControls::AddNumber(QBoxLayout* row)
{
    QLabel* label = StyledLabel("No.", Look::Muted);
    label->setObjectName("PvuNoLbl");
    auto* number = new QSpinBox;
    Describe(number, "PrevuUD", "Preview No.");
    // Without this, typing 12 would choose preview 1 on the way.
    number->setKeyboardTracking(false);
    auto* edit = number->findChild<QLineEdit*>();
    edit->setObjectName("PrevuEdit");
    row->addWidget(label);
    row->addWidget(number);

    connect(number, &QSpinBox::valueChanged, &m_previews, &Previews::ChoosePreview);
    // A click on the number brings that preview's settings back after they have been changed.
    OnEvent(edit, QEvent::MouseButtonRelease,
            [this, number](const QEvent&) { m_previews.ChoosePreview(number->value()); });

    // Brings the box in line with the page. Signals are blocked because a changed range or value
    // would otherwise call ChoosePreview and put a preview's parameters over those on the page.
    const auto follow = [this, label, number] {
        const QSignalBlocker notByTheUser(number);
        // The range goes before the value, since a spin box clamps its value: when a third preview
        // arrives, setting 3 under the old range of 1 to 2 would show 2. With no previews the
        // range is 1 to 1 and the box is hidden.
        number->setRange(1, std::max(m_page.Preview.Count, 1));
        number->setValue(m_page.Preview.No);
        number->setVisible(m_page.Preview.Count > 0);
        label->setVisible(m_page.Preview.Count > 0);
    };
    connect(&m_previews, &Previews::NumbersChanged, this, follow);
    // Sets the first state, as no signal comes until the numbers change.
    follow();
}

void PreviewControls::AddReport(PageFrame& frame)
{
    // Closing only empties the report; the watcher below does the hiding, so the Close button and
    // Escape take the same path.
    const auto close = [this] { m_previews.Report = QStringList(); };
    auto* memo = new QPlainTextEdit;
    Describe(memo, "RptMemo", "Report of the preview");
    memo->setReadOnly(true);
    // The size hint is ignored so that a long report scrolls inside the card and does not stretch
    // the page.
    memo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    SetLook(memo, Look::Console);

    auto* card = new PageCard("RptPnl", "REPORT");
    card->Content->addWidget(memo, 1);
    card->Content->addWidget(TextButton("CloseBtn", "Close", close, "Close Report Window"), 0, Qt::AlignRight);
    // The card is at least as high as the player needs, so swapping them does not squeeze the row.
    card->setMinimumHeight(m_player.minimumSizeHint().height());
    frame.Add(PagePlace::Player, card, 1);

    // It takes the player's place, which has nothing new to play.
    m_previews.Report.Watch(this, [this, card, memo](const QStringList& lines) {
        memo->setPlainText(lines.join('\n'));
        // The player goes before the card appears and returns after it has gone. The two are thus
        // never visible together, which would make the layout grow for a moment.
        m_player.hide();
        card->setVisible(!lines.isEmpty());
        m_player.setVisible(lines.isEmpty());
    });
    frame.AddEscapeHandler([this, close] {
        // This must be read before closing, which empties the report. The handler returns true
        // only if there was a report to close.
        const bool wasShown = !m_previews.Report().isEmpty();
        close();
        return wasShown;
    });
}

void PreviewControls::Preview()
{
    // A box that is still being typed in takes its text when it loses the keyboard.
    m_player.TakeFocus();
    m_previews.PreviewBtnClick();
}

} // namespace kv
