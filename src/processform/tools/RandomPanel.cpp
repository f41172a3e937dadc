/*
 * Builds the card for randomizing all values and adds a button to each parameter's panel for
 * randomizing just one. Both routes go through the same Randomizer, so the percentage and the
 * limit box set here apply to single parameters too. The page's signals keep the buttons in step
 * with what its parameters currently allow.
 */
#include "processform/tools/RandomPanel.h"

#include "platform/ui/Controls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

namespace kv {

RandomPanel::RandomPanel(Page& page, PageFrame& frame, const ParamBox& params)
    : PageCard("RandPnl", "RANDOM VALUES"), m_randomizer(page)
{
    auto* percent = new QSpinBox;
    Describe(percent, "RandUD", "Limit of randomization in percent");
    // The spin box creates its line edit itself, so it is looked up to be given a name of its own.
    percent->findChild<QLineEdit*>()->setObjectName("RandEdit");
    percent->setRange(1, 99);
    // The value is set before the signal is connected, so filling in the start value does not
    // write back to the randomizer.
    percent->setValue(m_randomizer.Percent);
    connect(percent, &QSpinBox::valueChanged, this, [this](int value) { m_randomizer.Percent = value; });

    auto* limit = new QHBoxLayout;
    limit->addWidget(BoundCheckBox("RandChk", "Limit to +/- :", m_randomizer.Limited,
                                   "Limit all randomization to given % of current values"));
    limit->addWidget(percent, 1);
    limit->addWidget(new QLabel("%"));
    Content->addWidget(TextButton(
        "RandBtn", "Randomize", [this] { m_randomizer.RandomizeAll(); }, "Randomize all single parameter values"));
    Content->addLayout(limit);
    // The panel fills the room of the data panel that it stands in for; its controls stay together at the top.
    Content->addStretch();

    frame.Add(PagePlace::Data, this);
    // The two share one place, so this panel shows exactly when the data panel does not.
    frame.DataPanelShown.Watch(this, [this](bool dataShown) { setVisible(!dataShown); });
    AddParamButtons(page, params);
}

void RandomPanel::AddParamButtons(Page& page, const ParamBox& params)
{
    QList<QToolButton*> buttons;
    // Buttons are made once for the largest number of parameters and later shown or hidden, as the
    // process on the page can change.
    for (int param = 1; param <= kMaxParams; ++param) {
        auto* button = new QToolButton;
        Describe(button, "Rand" + QString::number(param), "Randomize parameter value");
        button->setText("R");
        connect(button, &QToolButton::clicked, this, [this, param] { m_randomizer.RandomizeParam(param); });
        params.Panel(param).AddButton(button);
        buttons << button;
    }
    // The list is captured by copy because the local one is gone when the signals arrive.
    // Parameters count from 1 and the list from 0, so parameter 1 has buttons[0].
    const auto show = [this, &page, buttons](int param) {
        buttons[param - 1]->setVisible(page.Entry(param).HasSlider() && !page.Param(param).TakesFile);
        buttons[param - 1]->setEnabled(m_randomizer.CanRandomize(param));
    };
    connect(&page, &Page::ParamChanged, this, show);
    connect(&page, &Page::LaidOut, this, [&page, show] {
        for (int param = 1; param <= page.Description().ParamCount(); ++param)
            show(param);
    });
}

} // namespace kv
