/*
 * Offers the modes of the current process as radio buttons and as menu items. Buttons and items
 * for the highest possible number of modes are made once; loading a process then captions them and
 * hides those it does not need. The page holds the current mode: a click asks it to switch, and
 * ShowMode sets the buttons to match it.
 */
#include "processform/panels/ModeBox.h"

#include "processform/panels/Captions.h"

#include <QEvent>
#include <QRadioButton>

namespace kv {

namespace {
// Modes beyond the twelfth get a menu item without a shortcut.
constexpr int kFunctionKeys = 12;
}

ModeBox::ModeBox(Page& page, PageFrame& frame)
    : PageCard("ModeGrpBox", "MODE"), m_page(page), m_width(frame.ChoiceWidth())
{
    const auto describe = [&page](int mode) { page.Status.Help = page.Description().Mode(mode).Description; };
    for (int mode = 1; mode <= kMaxModes; ++mode) {
        const QString number = QString::number(mode);
        auto* button = new QRadioButton;
        button->setObjectName("RadioButton" + number);
        m_buttons.addButton(button, mode);
        Content->addWidget(button);
        // The handler outlives the constructor, so it holds its own copies of describe and the
        // mode number.
        OnEvent(button, QEvent::Enter, [describe, mode](auto&) { describe(mode); });
        m_items << frame.Section(PageSection::Modes)
                       .Item("Mode" + number, {}, mode <= kFunctionKeys ? "Ctrl+F" + number : "",
                             [&page, mode] { page.SelectMode(mode); });
    }
    OnEvent(this, QEvent::MouseButtonPress, [describe, &page](auto&) { describe(page.Mode()); });
    // idClicked comes from the user's clicks and keys, not from setChecked, so ShowMode can set
    // the buttons without starting another switch.
    connect(&m_buttons, &QButtonGroup::idClicked, this, &ModeBox::RadioButton1Click);
    connect(&page, &Page::Loaded, this, &ModeBox::ShowDescription);
    connect(&page, &Page::LaidOut, this, &ModeBox::ShowMode);
    frame.Add(PagePlace::Modes, this);
}

void ModeBox::RadioButton1Click(int mode)
{
    // Someone who steps through the modes with the arrow keys keeps the focus here.
    QAbstractButton* button = m_buttons.button(mode);
    // Read before the switch, which may move the focus.
    const bool byKeyboard = button->hasFocus() && !button->underMouse();
    // When the page turns the switch down, the clicked button is already checked, so ShowMode goes
    // back to the page's mode.
    if (mode != m_page.Mode() && !m_page.SwitchMode(mode))
        ShowMode();
    else if (byKeyboard)
        button->setFocus();
}

void ModeBox::ShowDescription()
{
    // The modes of a mode set all run, so there is nothing to choose.
    const ProcessDescription& description = m_page.Description();
    const int count = description.ModeSetCount > 1 ? 1 : description.ModeCount();
    for (int mode = 1; mode <= kMaxModes; ++mode) {
        const ModeEntry& entry = description.Mode(mode);
        QAbstractButton* button = m_buttons.button(mode);
        SetWrappedCaption(button, entry.Name, m_width);
        button->setAccessibleDescription(entry.Description);
        m_page.Quietly([&] { button->setVisible(mode <= count); });
        m_items[mode - 1]->setText(NumberedCaption(mode, entry.Name));
        m_items[mode - 1]->setVisible(mode <= count);
        // A disabled item's shortcut is dead too, so Ctrl+F5 does nothing in a process with three
        // modes.
        m_items[mode - 1]->setEnabled(mode <= count);
    }
    ShowMode();
}

void ModeBox::ShowMode()
{
    // An exclusive group does not let its checked button be unchecked. Lifting the rule lets all
    // buttons be cleared when the page's mode matches none of them.
    m_buttons.setExclusive(false);
    for (QAbstractButton* button : m_buttons.buttons())
        button->setChecked(m_buttons.id(button) == m_page.Mode());
    m_buttons.setExclusive(true);
}

} // namespace kv
