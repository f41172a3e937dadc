/*
 * Shows the current mode's options as check boxes and as checkable menu items. Both run the same
 * toggle, which changes the option in the page; ShowOptions then copies the page's state back to
 * boxes and items when the page reports a change, a load or a new layout.
 */
#include "processform/panels/OptionBox.h"

#include "processform/panels/Captions.h"

#include <QCheckBox>
#include <QEvent>

namespace kv {

OptionBox::OptionBox(Page& page, PageFrame& frame)
    : PageCard("OptGrpBox", "OPTIONS"), m_page(page), m_width(frame.ChoiceWidth())
{
    for (int option = 1; option <= kMaxOptions; ++option) {
        const QString number = QString::number(option);
        // The new state is the opposite of the page's, not of the box's, since a box has already
        // changed its own tick when clicked arrives.
        const auto toggle = [&page, option] { page.SetOption(option, !page.Option(option).Ticked); };
        auto* box = new QCheckBox;
        box->setObjectName("CheckBox" + number);
        // The signal is clicked and not toggled, so that setChecked in ShowOptions does not change
        // the option again.
        connect(box, &QCheckBox::clicked, this, toggle);
        OnEvent(box, QEvent::Enter,
                [&page, option](auto&) { page.Status.Help = page.Description().Option(option).LongHelp; });
        Content->addWidget(box);
        m_boxes << box;
        m_items << frame.Section(PageSection::Checkboxes).Item("Option" + number, {}, "Ctrl+Alt+F" + number, toggle);
        m_items.last()->setCheckable(true);
    }
    connect(&page, &Page::Loaded, this, &OptionBox::ShowOptions);
    connect(&page, &Page::LaidOut, this, &OptionBox::ShowOptions);
    connect(&page, &Page::OptionChanged, this, &OptionBox::ShowOptions);
    frame.Add(PagePlace::Options, this);
}

void OptionBox::ShowOptions()
{
    bool anyShown = false;
    for (int option = 1; option <= kMaxOptions; ++option) {
        const OptionEntry& entry = m_page.Description().Option(option);
        const OptionState& state = m_page.Option(option);
        // Options count from 1 and the lists from 0.
        QCheckBox* box = m_boxes[option - 1];
        SetWrappedCaption(box, entry.Caption(), m_width);
        box->setAccessibleDescription(entry.LongHelp);
        box->setChecked(state.Ticked);
        m_page.Quietly([&] { box->setVisible(state.Shown); });
        anyShown |= state.Shown;

        // The first item stays, so that the menu is never empty.
        const bool described = option <= m_page.Description().OptionCount();
        QAction* item = m_items[option - 1];
        item->setText(described ? NumberedCaption(option, entry.Caption()) : "Option &" + QString::number(option));
        item->setChecked(state.Ticked);
        // An option that is described but not shown keeps its item, greyed, while its box is
        // hidden. With no options described, a plain "Option 1" is left in the menu.
        item->setVisible(described || option == 1);
        item->setEnabled(state.Shown);
    }
    // The whole card goes when none of its boxes is shown.
    setVisible(anyShown);
}

} // namespace kv
