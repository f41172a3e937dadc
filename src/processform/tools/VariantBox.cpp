/*
 * Offers the related processes of the current one as radio buttons and switches the page when one
 * is clicked. A fixed set of buttons is made once, and each time the page is loaded they are
 * captioned, shown and checked again for the new process.
 */
#include "processform/tools/VariantBox.h"

#include "processform/panels/Captions.h"
#include "processform/variants/VariantFamilies.h"
#include "processform/variants/VariantSwitch.h"

#include <QRadioButton>

namespace kv {

VariantBox::VariantBox(Page& page, PageFrame& frame)
    : PageCard("ProcessGrpBox", "CHOOSE PROCESS"), m_width(frame.ChoiceWidth())
{
    for (int number = 1; number <= kMostVariants; ++number) {
        auto* button = new QRadioButton;
        button->setObjectName("Process" + QString::number(number) + "Btn");
        m_buttons.addButton(button, number);
        Content->addWidget(button);
    }
    // idClicked follows clicks and not setChecked, so checking a button during set-up does not
    // switch the process again.
    connect(&m_buttons, &QButtonGroup::idClicked, this, [&page](int number) { SwitchProcessVariant(page, number); });
    connect(&page, &Page::Loaded, this, [this, &page] { SetUpProcessChoice(page.ProcessNo()); });
    frame.Add(PagePlace::Variants, this);
    hide();
}

void VariantBox::SetUpProcessChoice(int processNo)
{
    const VariantFamily family = FamilyOfProcess(processNo);
    setVisible(!family.isEmpty());
    for (int number = 1; number <= kMostVariants; ++number) {
        const ProcessVariant variant = family.value(number - 1);
        QAbstractButton* button = m_buttons.button(number);
        SetWrappedCaption(button, variant.Caption, m_width);
        // A family of three shows buttons 1 to 3 and hides the others.
        button->setVisible(number <= family.size());
        button->setChecked(variant.ProcessNo == processNo);
    }
}

} // namespace kv
