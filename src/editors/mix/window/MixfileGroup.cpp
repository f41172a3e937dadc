/*
 * Gathers the input mixfile, the output name with its extension and folder, and the attenuation of
 * the mix. EnableBoxes decides which boxes accept input and empties those that do not, while
 * ShowOutputRow separately shows or hides the output line. m_typedExtension is remembered between
 * edits of the output name and handed to TypedOutputName each time the user types there.
 */
#include "editors/mix/window/MixfileGroup.h"

#include "editors/mix/list/MixText.h"
#include "platform/ui/Controls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace kv {

MixfileGroup::MixfileGroup() : QGroupBox("MIXFILE")
{
    m_infile = new QLineEdit;
    Describe(m_infile, "InfEd", "Input mixfile");
    m_outfile = new QLineEdit;
    Describe(m_outfile, "OutfEd", "Output name");
    // textEdited comes from the user's typing and not from setText, so the correction below does
    // not call this handler again. The text is set only when it differs, because setText moves the
    // cursor to the end.
    connect(m_outfile, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (const QString text = TypedOutputName(typed, m_typedExtension); text != m_outfile->text())
            m_outfile->setText(text);
    });
    m_extension = new QComboBox;
    Describe(m_extension, "ExtnBox", "Output extension");
    // The box holds this single item; EnableBoxes changes its text instead of adding more.
    m_extension->addItem(".mix");
    m_outDir = new ElidedLabel({}, Qt::ElideMiddle);
    m_outDir->setObjectName("OutfDirlbl");
    SetLook(m_outDir, Look::Muted);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Input mixfile:"), 0, 0);
    grid->addWidget(m_infile, 0, 1, 1, 3);
    grid->addWidget(TextButton("MixOpenBtn", "Open", [this] { Open(); }), 0, 4);
    grid->addWidget(TextButton("MixSaveBtn", "Save", [this] { Save(); }), 0, 5);
    grid->addWidget(TextButton("MixDirBtn", "Folder", [this] { ChangeFolder(); }), 0, 6);
    // The output controls sit in a widget of their own so that one call shows or hides the whole
    // line.
    m_outputRow = new QWidget;
    auto* output = new QHBoxLayout(m_outputRow);
    output->setContentsMargins(0, 0, 0, 0);
    output->addWidget(new QLabel("OUTFILE:"));
    output->addWidget(m_outfile, 2);
    output->addWidget(m_extension);
    output->addWidget(m_outDir, 3);
    grid->addWidget(m_outputRow, 1, 0, 1, 7);

    m_gain = new QSlider(Qt::Horizontal);
    Describe(m_gain, "MixScr", "Attenuate Mix:");
    m_gain->setRange(1, 100);
    // Set before the handler is connected, so the label is given its "100%" by hand.
    m_gain->setValue(100);
    auto* gainLabel = new QLabel("100%");
    gainLabel->setObjectName("AttnLbl");
    connect(m_gain, &QSlider::valueChanged, this,
            [gainLabel](int value) { gainLabel->setText(QString::number(value) + '%'); });
    grid->addWidget(new QLabel("Attenuate Mix:"), 0, 7);
    grid->addWidget(m_gain, 0, 8);
    grid->addWidget(gainLabel, 0, 9);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(8, 1);
    m_outputRow->hide();
}

void MixfileGroup::EnableBoxes(Boxes boxes, const QString& extension)
{
    // An enabled box is coloured to stand out, and an empty style sheet returns it to its normal
    // look.
    const auto dress = [](QWidget* box, bool on) {
        box->setEnabled(on);
        box->setStyleSheet(on ? "background: rgb(200, 0, 100); color: white;" : QString());
    };
    dress(m_infile, boxes != Boxes::None);
    dress(m_outfile, boxes == Boxes::InputAndOutput);
    dress(m_extension, boxes == Boxes::InputAndOutput);
    // With Input alone the input path survives and the output name is emptied; with None both go.
    if (boxes == Boxes::None)
        m_infile->clear();
    if (boxes != Boxes::InputAndOutput)
        m_outfile->clear();
    if (boxes == Boxes::InputAndOutput) {
        m_extension->setItemText(0, extension);
        // Typing in the output box then works with the extension just put in the combo box.
        m_typedExtension = m_extension->currentText();
    }
}

QString MixfileGroup::Infile() const
{
    return m_infile->text();
}

void MixfileGroup::SetInfile(const QString& path)
{
    m_infile->setText(path);
}

// The enabled state set by EnableBoxes is the answer, so no separate flag is kept. Qt also reports
// false while a parent of the box is disabled.
bool MixfileGroup::TakesInfile() const
{
    return m_infile->isEnabled();
}

QString MixfileGroup::OutName() const
{
    return m_outfile->text().trimmed();
}

// Clearing by code emits no textEdited, so the remembered extension stays; ResetTypedExtension
// changes that.
void MixfileGroup::ClearOutName()
{
    m_outfile->clear();
}

QString MixfileGroup::OutExtension() const
{
    return m_extension->currentText();
}

void MixfileGroup::ResetTypedExtension(const QString& extension)
{
    m_typedExtension = extension;
}

void MixfileGroup::ShowOutputFolder(const QString& folder)
{
    m_outDir->setText(folder);
}

QString MixfileGroup::ShownOutputFolder() const
{
    return m_outDir->text().trimmed();
}

void MixfileGroup::ShowOutputRow(bool shown)
{
    m_outputRow->setVisible(shown);
}

// A percentage from 1 to 100, where 100 is the initial setting; it cannot be 0.
int MixfileGroup::Gain() const
{
    return m_gain->value();
}

} // namespace kv
