/*
 * Runs a modal dialog in which points and overlap are edited as text while the derived figures
 * follow each change. The two texts and m_sampleRate are the whole state, and Figures parses them
 * afresh on every call. Edits reach ShowFigures through Qt signals; the slider only writes the
 * overlap text, which then takes the same path. DONE closes the dialog only when PvocFigures has
 * nothing to refuse, and OpenPvocSettings then copies the values out.
 */
#include "editors/pvoc/window/TPvocFm.h"

#include "platform/ui/DesktopDialogs.h"
#include "platform/ui/MenuBuilder.h"
#include "workspace/processes/ProcessNumbers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QSlider>

namespace kv {

// The fields and labels have no parent until MakeSettingsGroup puts them into its grid. The help
// action and button keep a reference to `help`, so it must outlive the window.
TPvocFm::TPvocFm(HelpDocuments& help, Dialogs& dialogs)
    : m_dialogs(dialogs), m_points(new QComboBox), m_overlap(new QLineEdit),
      m_overlapSlider(new QSlider(Qt::Horizontal)), m_channels(new QLabel), m_bandwidth(new QLabel),
      m_decimation(new QLabel), m_rate(new QLabel), m_windowTime(new QLabel)
{
    setObjectName("PvocFm");
    setWindowTitle("FFT (CARL Phase Vocoder)  ");
    const auto showHelp = [&help] { help.ShowCdpHelpForProcess(process::PvocSettings); };
    auto* bar = new QMenuBar;
    bar->addAction("&CDP Help", QKeySequence(Qt::Key_F1), this, showHelp);

    QPushButton* done = TextButton(
        "DoneBtn", "DONE", [this] { DoneBtnClick(); }, "Exit and register new PVOC settings");
    done->setDefault(true);
    SetLook(done, Look::Primary);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(TextButton("CDPanel", "CDP: Pvoc", showHelp, "CDP Help"));
    buttons->addStretch();
    buttons->addWidget(TextButton("ResetBtn", "RESET",
                                  [this] { ShowValues(kDefaultPvocPoints, QString::number(kDefaultPvocOverlap)); }));
    buttons->addWidget(TextButton(
        "CancelBtn", "CANCEL", [this] { reject(); }, "Quit page without changing PVOC settings"));
    buttons->addWidget(done);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(10);
    layout->addWidget(StyledLabel("Set parameters for Phase Vocoder Frequency Analysis", Look::Heading));
    layout->addWidget(MakeSettingsGroup());
    layout->addLayout(buttons);
}

bool TPvocFm::OpenPvocSettings(AnalysisDefaults& analysis, int sampleRate)
{
    // Comes before ShowValues, which already computes figures with it.
    m_sampleRate = sampleRate;
    ShowValues(analysis.PvocPoints, analysis.PvocOverlap);
    adjustSize();
    PlaceWindow(this, AskingWindow());
    if (exec() != Accepted)
        return false;
    // The fields keep their texts after the dialog closes, and DoneBtnClick has checked them, so
    // these values are within the limits.
    analysis.PvocPoints = Figures().Points;
    analysis.PvocOverlap = QString::number(Figures().Overlap);
    return true;
}

QWidget* TPvocFm::MakeSettingsGroup()
{
    Describe(m_points, "PointsBox", "Analysis points");
    m_points->setEditable(true);
    // A typed number of points is used without joining the list.
    m_points->setInsertPolicy(QComboBox::NoInsert);
    m_points->addItems({"256", "512", "1024", "2048", "4096", "8192", "16380"});
    Describe(m_overlap, "OlapEd", "Overlap factor");
    Describe(m_overlapSlider, "ScrollBar1", "Overlap factor");
    m_overlapSlider->setRange(1, kMaxPvocOverlap);
    // The default page step of 10 would leap across the whole range of 1 to 4.
    m_overlapSlider->setPageStep(1);

    connect(m_points, &QComboBox::editTextChanged, this, &TPvocFm::ShowFigures);
    connect(m_overlap, &QLineEdit::textChanged, this, &TPvocFm::ShowFigures);
    // When the field is left, a text that is no number turns into the 3 that the figures already
    // use. A number out of range, such as 9, stays and is refused at DONE.
    connect(m_overlap, &QLineEdit::editingFinished, this,
            [this] { m_overlap->setText(QString::number(Figures().Overlap)); });
    connect(m_overlapSlider, &QSlider::valueChanged, this,
            [this](int value) { m_overlap->setText(QString::number(value)); });

    auto* group = new QGroupBox("Freq. Analysis Settings");
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(14);
    const auto row = [grid](const QString& caption, QWidget* value, QWidget* note = nullptr) {
        // Read once, since adding the caption raises the row count and the value would land one
        // line lower.
        const int line = grid->rowCount();
        grid->addWidget(new QLabel(caption), line, 0);
        grid->addWidget(value, line, 1);
        if (note)
            grid->addWidget(note, line, 2);
    };
    row("Points:", m_points, StyledLabel("(Pvoc 'N')", Look::Muted));
    row("Overlap Factor (1-4) :", m_overlap, m_overlapSlider);
    row("Channels:", m_channels, StyledLabel("+ 1 channel at 0 Hz", Look::Muted));
    row("Chan. Bandwidth (Hz) :", m_bandwidth);
    row("Decimation Factor:", m_decimation);
    row("Infile Sample Rate:", m_rate);
    row("Time between Windows:", m_windowTime, StyledLabel("msecs", Look::Muted));
    return group;
}

PvocFigures TPvocFm::Figures() const
{
    return PvocFigures::Of(m_points->currentText(), m_overlap->text(), m_sampleRate);
}

void TPvocFm::ShowValues(int points, const QString& overlap)
{
    m_points->setEditText(QString::number(points));
    m_overlap->setText(overlap);
    // Setting an unchanged text sends no signal. Without this call, reopening with the same values
    // but another sample rate would leave the old figures.
    ShowFigures();
}

void TPvocFm::ShowFigures()
{
    const PvocFigures figures = Figures();
    // The slider limits a typed 9 to 4. If its signal got through, that 4 would replace the text
    // during typing, and Refusal would never see the 9.
    const QSignalBlocker quiet(m_overlapSlider);
    m_overlapSlider->setValue(figures.Overlap);
    m_channels->setNum(figures.Channels());
    m_bandwidth->setText(figures.BandwidthText());
    m_decimation->setNum(figures.Decimation());
    m_rate->setNum(figures.SampleRate);
    m_windowTime->setText(figures.WindowMsText());
}

void TPvocFm::DoneBtnClick()
{
    if (const QString refusal = Figures().Refusal(); !refusal.isEmpty())
        m_dialogs.Error(refusal);
    else
        accept();
}

} // namespace kv
