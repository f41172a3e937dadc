/*
 * Builds the form for one band and reads it back as a Band. The Make methods create the controls
 * and fill the member pointers, after which the constructor connects the buttons and calls Reset
 * for the starting values. ShowChoices derives what is visible or enabled from the checked
 * buttons, so it holds no state of its own. Value hands over the texts unchecked; BandList tests
 * them when a band is added or inserted.
 */
#include "editors/band/window/BandFields.h"

#include "platform/text/Text.h"
#include "platform/ui/Controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace kv {
namespace {

QLineEdit* Edit(const QString& name, const QString& hint)
{
    auto* edit = new QLineEdit;
    Describe(edit, name, hint);
    return edit;
}

/// The edit with arrows that step it by a tenth, in a widget of their own.
QWidget* WithUpDown(QLineEdit* edit)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    // The layout makes the row the parent of the edit. MakeAmplitude and ShowChoices rely on this
    // when they reach the row through parentWidget().
    layout->addWidget(edit);
    const auto arrow = [&](const Glyph& glyph, const QString& direction, double step) {
        QToolButton* button = IconButton(edit->objectName() + direction, glyph, direction, [edit, step] {
            // A text that is no number counts as 1, so Up turns it into 1.1. The result is held
            // between 0 and 10: Down takes 0.05 to 0, and either arrow brings a typed 50 to 10.
            // Typing itself is not limited here.
            edit->setText(General(std::clamp(ToReal(edit->text()).value_or(1) + step, 0.0, 10.0), 5));
        });
        button->setAutoRepeat(true);
        // A click on an arrow leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    };
    arrow(glyph::Down, "Down", -0.1);
    arrow(glyph::Up, "Up", 0.1);
    return row;
}

QRadioButton* Choice(const QString& name, const QString& caption, QButtonGroup* group)
{
    auto* button = new QRadioButton(caption);
    button->setObjectName(name);
    group->addButton(button);
    return button;
}

} // namespace

BandFields::BandFields()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(MakeLimits());
    layout->addWidget(MakeAmplitude());
    layout->addWidget(MakeFrequency());
    // These four are enough: choosing Zero switches Scale or Vary off, and choosing Transpose
    // switches Linear Shift off. The pointers are null until the Make methods have run, so the
    // connections come after them.
    for (const QAbstractButton* button : std::initializer_list<QAbstractButton*>{m_scale, m_vary, m_change, m_shift})
        connect(button, &QAbstractButton::toggled, this, &BandFields::ShowChoices);
    Reset();
}

// Hidden and disabled controls are read too, so a Zero band still carries its multipliers.
// Transpose and Replace are not read, being the opposites of LinearShift and Superimposed.
Band BandFields::Value() const
{
    return {.Low = m_low->text().trimmed(),
            .High = m_high->text().trimmed(),
            .Amplitude = m_zero->isChecked()   ? BandAmplitude::Zero
                         : m_vary->isChecked() ? BandAmplitude::Vary
                                               : BandAmplitude::Scale,
            .Initial = m_initial->text().trimmed(),
            .Final = m_final->text().trimmed(),
            .ChangeFrequency = m_change->isChecked(),
            .LinearShift = m_shift->isChecked(),
            .Frequency = m_frequency->text().trimmed(),
            .Superimposed = m_superimposed->isChecked()};
}

void BandFields::Reset()
{
    m_low->clear();
    m_high->clear();
    m_initial->setText("1");
    m_final->setText("2");
    m_frequency->setText("3");
    m_change->setChecked(false);
    // One button from each group; checking it unchecks the others there.
    for (QRadioButton* usual : {m_scale, m_transpose, m_replace})
        usual->setChecked(true);
    // Qt emits toggled only when a state changes, so the display is brought up to date here in any
    // case.
    ShowChoices();
}

QWidget* BandFields::MakeLimits()
{
    auto* box = new QGroupBox("Frequency band (Hz)");
    auto* row = new QHBoxLayout(box);
    row->addWidget(new QLabel("Low"));
    row->addWidget(m_low = Edit("Edit1", "Lower frequency"));
    row->addWidget(new QLabel("High"));
    row->addWidget(m_high = Edit("Edit2", "Upper frequency"));
    return box;
}

QWidget* BandFields::MakeAmplitude()
{
    auto* box = new QGroupBox("Amplitude");
    auto* choices = new QButtonGroup(box);
    auto* grid = new QGridLayout(box);
    grid->addWidget(m_scale = Choice("ScaleRB", "Scale ", choices), 0, 0);
    grid->addWidget(m_vary = Choice("VaryRB", "Vary", choices), 1, 0);
    grid->addWidget(m_zero = Choice("ZeroRB", "Zero band", choices), 2, 0);
    grid->addWidget(WithUpDown(m_initial = Edit("Edit3", "Initial amplitude multiplier")), 0, 1);
    grid->addWidget(WithUpDown(m_final = Edit("Edit4", "Final amplitude multiplier")), 1, 1);
    // Hidden rows keep their space, so the box does not change size as ShowChoices hides and shows
    // them.
    for (QWidget* row : {m_initial->parentWidget(), m_final->parentWidget()}) {
        QSizePolicy policy = row->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        row->setSizePolicy(policy);
    }
    return box;
}

QWidget* BandFields::MakeFrequency()
{
    auto* box = new QGroupBox("Frequency");
    // All four radio buttons share one parent, where Qt would by itself let only one of them be
    // checked. A group for each pair keeps the two choices independent.
    auto* kinds = new QButtonGroup(box);
    auto* results = new QButtonGroup(box);
    m_change = new QCheckBox("Change");
    m_change->setObjectName("ChangeChk");
    auto* value = new QHBoxLayout;
    value->addWidget(m_sign = new QLabel);
    value->addWidget(WithUpDown(m_frequency = Edit("Edit5", "Frequency multiplier or shift")));
    auto* grid = new QGridLayout(box);
    grid->addWidget(m_change, 0, 0);
    grid->addLayout(value, 0, 1);
    grid->addWidget(m_transpose = Choice("TransposeRB", "Transpose", kinds), 1, 0);
    grid->addWidget(m_shift = Choice("ShiftRB", "Linear Shift", kinds), 2, 0);
    grid->addWidget(m_superimposed = Choice("SuperimposeRB", "Superimposed", results), 1, 1);
    grid->addWidget(m_replace = Choice("ReplaceRB", "Replace orig.", results), 2, 1);
    return box;
}

// Scale shows the first multiplier, Vary shows both and Zero shows neither. The frequency controls
// stay visible and are only disabled, with "+" before a shift in place of the "x" of a multiplier.
void BandFields::ShowChoices()
{
    m_initial->parentWidget()->setVisible(m_scale->isChecked() || m_vary->isChecked());
    m_final->parentWidget()->setVisible(m_vary->isChecked());
    m_sign->setText(m_shift->isChecked() ? "+" : "x");
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_frequency->parentWidget(), m_transpose, m_shift, m_superimposed, m_replace})
        control->setEnabled(m_change->isChecked());
}

} // namespace kv
