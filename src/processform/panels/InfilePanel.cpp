/*
 * Shows the process's name and title and, in a row of labels, the type, length, channels, second
 * input and selection of the page's input. The constructor builds the labels once, and ShowInput
 * refills them from the page whenever it reports that it is loaded, laid out or ready.
 */
#include "processform/panels/InfilePanel.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Theme.h"
#include "processform/page/PageDetails.h"
#include "processform/panels/TypeColours.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>

namespace kv {

InfilePanel::InfilePanel(Page& page, PageFrame& frame) : m_page(page), m_function(new QLabel), m_title(new ElidedLabel)
{
    setObjectName("InfilePnl");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(10);
    // AddLabel appends to the row, so the row must exist by now, and the order of these calls is
    // the order from left to right.
    m_type = AddLabel("Label5");
    m_length = AddLabel("Flenlbl");
    m_length->setToolTip("Length of the input in seconds");
    m_channels = AddLabel("ChanLbl");
    m_secondInput = AddLabel("Inf2Lbl");
    m_selection = AddLabel("SegmentLbl");
    m_selection->setText("Selection:  ");
    m_selectionLength = AddLabel("SeglenLbl");
    m_showSelection = BoundCheckBox("ShowSegChk", "Show Selection", page.Switches.ShowSelection);
    row->addWidget(m_showSelection);

    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.3);
    // The title takes the font before it is made bold, so both texts are 1.3 times the normal size
    // but only the function name is bold.
    m_title->setFont(large);
    large.setWeight(QFont::Bold);
    m_function->setFont(large);
    m_function->setTextFormat(Qt::PlainText);
    // The name and title go into the frame's title place, apart from the row of facts, which is
    // this widget.
    frame.Add(PagePlace::Title, m_function);
    frame.Add(PagePlace::Title, m_title, 1);
    frame.Add(PagePlace::Input, this);

    for (const auto change : {&Page::Loaded, &Page::LaidOut, &Page::Ready})
        connect(&page, change, this, &InfilePanel::ShowInput);
}

QLabel* InfilePanel::AddLabel(const QString& name)
{
    QLabel* label = StyledLabel({}, Look::Muted);
    label->setObjectName(name);
    layout()->addWidget(label);
    return label;
}

void InfilePanel::ShowInput()
{
    const FormSetup& setup = m_page.Setup;
    const PageFileTypes& types = m_page.FileTypes();
    m_function->setText(m_page.FunctionLabel);
    m_title->setText(m_page.Description().Title);

    m_type->setText(InfileLabel(types.InfileType));
    ShowTypeColours(m_type, types.InfileType, "border-radius: 4px; padding: 2px 6px;");
    // Without an input file the length reads "0:000", whatever the setup still holds.
    m_length->setText(types.InfileType == FileType::None ? "0:000" : setup.InfileLength);
    m_channels->setText("Chans: " + QString::number(setup.InChannels));
    m_secondInput->setText(Infile2Label(types.Infile2Type, setup));

    // The two selection labels appear and vanish together, while the check box has a condition of
    // its own.
    const SelectionDisplay selection = ShowSelectionLength(setup);
    m_selection->setVisible(selection.LabelsShown);
    m_selectionLength->setVisible(selection.LabelsShown);
    m_selectionLength->setText(selection.Length);
    m_showSelection->setVisible(selection.BoxShown);
}

} // namespace kv
