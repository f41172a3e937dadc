/*
 * Keeps the start time, level and pan of one sound in step across edits, sliders, labels and, when
 * Entry returns one, a MixRec. A change of an edit's text, typed or set by code, moves its slider,
 * fills a label and writes the entry, so loading values takes the same path as typing them. The
 * labels hold the values of both channels, and LineFields builds the mix-list line from them,
 * while the edits show one channel at a time. The checked channel button decides which label and
 * entry field an edit writes, so it must be checked before the edits are filled.
 */
#include "editors/mix/window/MixParamPanels.h"

#include "platform/text/Text.h"
#include "platform/ui/Controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

namespace kv {

MixParamPanels::MixParamPanels(Dialogs& dialogs)
    : QGroupBox("PARAMETERS"), m_dialogs(dialogs), m_minutes(new QLineEdit("0")), m_seconds(new QLineEdit("0")),
      m_timeSlider(new QSlider(Qt::Horizontal)), m_level(new QLineEdit("0")),
      m_levelSlider(new QSlider(Qt::Horizontal)), m_pan(new QLineEdit("0")), m_panSlider(new QSlider(Qt::Horizontal)),
      m_panTick(new QCheckBox("Y/N")), m_levelCaption(new QLabel("LEVEL  Ch1")), m_panCaption(new QLabel("[PAN]  Ch1")),
      m_panPanel(new QWidget), m_timeLabel(new QLabel), m_level1Label(new QLabel), m_pan1Label(new QLabel),
      m_level2Label(new QLabel), m_pan2Label(new QLabel)
{
    Describe(m_minutes, "MinEd", "Start time: minutes");
    Describe(m_seconds, "ScrEd3", "Start time: seconds");
    Describe(m_timeSlider, "Scr3", "Starting time for sound in mix; times need not be in order");
    Describe(m_level, "ScrEd4", "Soundfile Level. Set EITHER Level OR Level(s) and Pan(s)");
    Describe(m_levelSlider, "Scr4", "Soundfile Level");
    Describe(m_pan, "ScrEd5", "Pan position (optional). Stereo: set for both chans. or set Level only");
    Describe(m_panSlider, "Scr5", "Pan position");
    Describe(m_panTick, "PanChk", "Write pan positions into the mix list");
    // These connections come before the label handlers below, and Qt runs slots in the order they
    // were connected, so a new text moves the slider first and then reaches the label and the
    // entry.
    ConnectRow(m_seconds, m_timeSlider, kStartTimeRow, m_timeLock);
    ConnectRow(m_level, m_levelSlider, kLevelRow, m_levelLock);
    ConnectRow(m_pan, m_panSlider, kPanRow, m_panLock);

    m_timeLabel->setObjectName("Timelbl");
    m_level1Label->setObjectName("Lev1lbl");
    m_pan1Label->setObjectName("Pan1lbl");
    m_level2Label->setObjectName("Lev2lbl");
    m_pan2Label->setObjectName("Pan2lbl");

    // Runs on each change of either edit. The label follows even when the text gives no time and
    // so goes blank, but the entry then keeps its last time, so a half-typed number does not wipe
    // the stored one.
    const auto writeTime = [this] {
        const StartTime time = ParseStartTime(m_minutes->text(), m_seconds->text());
        m_timeLabel->setText(time.Seconds);
        if (MixRec* entry = Entry(); entry && !time.Seconds.isEmpty())
            entry->StartTime = time.Seconds;
    };
    connect(m_minutes, &QLineEdit::textChanged, this, writeTime);
    connect(m_seconds, &QLineEdit::textChanged, this, writeTime);
    // Errors are shown when an edit is finished, not per keystroke, because a time is often
    // unreadable while it is being typed.
    connect(m_minutes, &QLineEdit::editingFinished, this, &MixParamPanels::CheckStartTime);
    connect(m_seconds, &QLineEdit::editingFinished, this, &MixParamPanels::CheckStartTime);
    connect(m_level, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Odd channels share the first level and even ones the second: channel 3 writes Level1,
        // channel 4 writes Level2. With no button checked CheckedChannel gives 0, which is raised
        // to 1.
        const bool second = std::max(CheckedChannel(), 1) % 2 == 0;
        (second ? m_level2Label : m_level1Label)->setText(text.trimmed());
        if (MixRec* entry = Entry())
            (second ? entry->Level2 : entry->Level1) = text.trimmed();
    });
    connect(m_pan, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Channels 1 and 2 have a pan of their own. For a higher channel the handler returns
        // before it touches a label, the entry or the tick.
        const int channel = std::max(CheckedChannel(), 1);
        if (channel > 2)
            return;
        (channel == 2 ? m_pan2Label : m_pan1Label)->setText(text.trimmed());
        if (MixRec* entry = Entry())
            (channel == 2 ? entry->Pan2 : entry->Pan1) = text.trimmed();
        // A changed pan ticks the box whether it was typed or set by code. Methods that fill the
        // pan edit must therefore set the tick afterwards or put it back, as Reset and
        // ChannelButtonClick do.
        m_panTick->setChecked(true);
    });

    m_minutes->setMaximumWidth(60);
    for (QLineEdit* edit : {m_seconds, m_level, m_pan})
        edit->setMaximumWidth(100);
    for (QSlider* slider : {m_timeSlider, m_levelSlider, m_panSlider})
        slider->setMinimumWidth(160);
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(3, 1);
    grid->addWidget(new QLabel("START TIME"), 0, 0);
    grid->addWidget(m_minutes, 0, 1);
    grid->addWidget(m_seconds, 0, 2);
    grid->addWidget(m_timeSlider, 0, 3);
    grid->addWidget(StyledLabel("mins / secs", Look::Muted), 0, 4);
    grid->addWidget(m_levelCaption, 1, 0);
    grid->addWidget(m_level, 1, 2);
    grid->addWidget(m_levelSlider, 1, 3);
    grid->addWidget(StyledLabel("value", Look::Muted), 1, 4);
    // The pan controls share one widget so that SetMultichannel can hide them together.
    auto* panRow = new QHBoxLayout(m_panPanel);
    panRow->setContentsMargins(0, 0, 0, 0);
    panRow->addWidget(m_panCaption);
    panRow->addWidget(m_panTick);
    panRow->addWidget(m_pan);
    panRow->addWidget(m_panSlider, 1);
    panRow->addWidget(StyledLabel("position(-1 to +1)", Look::Muted));
    grid->addWidget(m_panPanel, 2, 0, 1, 5);

    auto* channels = new QGridLayout;
    for (int channel = 1; channel <= kMaxChannels; ++channel) {
        const QString caption = channel == 1 ? "Channel 1/Mono" : "Channel " + QString::number(channel);
        auto* button = new QRadioButton(caption);
        button->setObjectName("ChanBtn" + QString::number(channel));
        connect(button, &QRadioButton::clicked, this, [this, channel] { ChannelButtonClick(channel); });
        // Four buttons to a row: channel 4 lands at row 0, column 3 and channel 5 at row 1, column
        // 0.
        channels->addWidget(button, (channel - 1) / 4, (channel - 1) % 4);
        m_channelButtons << button;
    }
    // setChecked does not emit clicked, so ChannelButtonClick does not run here and the edits keep
    // their initial zeros.
    m_channelButtons.front()->setChecked(true);
    grid->addLayout(channels, 3, 0, 1, 5);

    auto* values = new QHBoxLayout;
    values->addWidget(new QLabel("Time:"));
    values->addWidget(m_timeLabel);
    values->addWidget(new QLabel("Ch1:"));
    values->addWidget(m_level1Label);
    values->addWidget(m_pan1Label);
    values->addWidget(new QLabel("Ch2:"));
    values->addWidget(m_level2Label);
    values->addWidget(m_pan2Label);
    values->addStretch();
    grid->addLayout(values, 4, 0, 1, 5);
}

// Ties an edit and a slider together in both directions. The handlers keep references to `row` and
// `lock`, so both must live as long as the controls do.
void MixParamPanels::ConnectRow(QLineEdit* edit, QSlider* slider, const MixSliderRow& row, bool& lock)
{
    slider->setRange(row.Minimum, row.Maximum);
    slider->setTickInterval(row.Maximum / 10);
    slider->setTickPosition(QSlider::TicksBelow);
    connect(slider, &QSlider::valueChanged, this, [edit, &row, &lock](int position) {
        // A set lock means the slider was moved by the text handler below. Slider positions are
        // whole numbers, so writing the value back would replace what the user is typing with a
        // rounded one. Reading the lock also releases it.
        if (std::exchange(lock, false))
            return;
        if (const std::optional<double> value = SliderValue(row, position))
            edit->setText(General(*value, 5));
    });
    connect(edit, &QLineEdit::textChanged, this, [edit, slider, &row, &lock] {
        QString text = edit->text();
        // A decimal comma is accepted: "0,5" is read as 0.5, while the edit keeps the text as
        // typed.
        text.replace(',', '.');
        const std::optional<double> value = ToReal(text.trimmed());
        // Text that is no number, or a row whose High is next to nothing, leaves the slider where
        // it is.
        if (!value || row.High < 0.0001)
            return;
        const int position = SliderPosition(row, *value);
        if (position != slider->value()) {
            lock = true;
            slider->setValue(position);
            // Needed when setValue emits nothing. With the slider at its maximum and a typed value
            // beyond it, the position is clamped back to the same maximum, no signal comes to
            // release the lock, and the user's next drag would be ignored.
            lock = false;
        }
    });
    // An edit left empty becomes "0", which goes through textChanged and so reaches the slider,
    // label and entry as well.
    connect(edit, &QLineEdit::editingFinished, this, [edit] {
        if (edit->text().trimmed().isEmpty())
            edit->setText("0");
    });
}

void MixParamPanels::CheckStartTime()
{
    if (const StartTime time = ParseStartTime(m_minutes->text(), m_seconds->text()); !time.Error.isEmpty())
        m_dialogs.Error(time.Error);
}

// Returns the controls to zero. The texts go through the usual handlers, so an entry that Entry
// still returns receives the zeros too.
void MixParamPanels::Reset()
{
    m_minutes->setText("0");
    m_seconds->setText("0");
    m_level->setText("0");
    m_pan->setText("0");
    // Must follow the pan text, whose change ticks the box.
    m_panTick->setChecked(false);
    for (QSlider* slider : {m_timeSlider, m_levelSlider, m_panSlider}) {
        // With signals blocked, moving the slider to 0 does not write a value into its edit.
        const QSignalBlocker quiet(slider);
        slider->setValue(0);
    }
    // Cleared after the edits, since their handlers have just filled some of these labels.
    for (QLabel* label : {m_timeLabel, m_level1Label, m_pan1Label, m_level2Label, m_pan2Label})
        label->clear();
    m_levelCaption->setText("LEVEL  Ch1");
    m_panCaption->setText("[PAN]  Ch1");
    m_timeLock = m_levelLock = m_panLock = false;
}

void MixParamPanels::SetDefaults(int channels, bool multichannel)
{
    m_panTick->setChecked(true);
    // Checked before the texts are set, so that they are written to channel 1. No click is
    // emitted, which is why the captions are set by hand.
    m_channelButtons.front()->setChecked(true);
    m_levelCaption->setText("LEVEL  Ch1");
    m_panCaption->setText("[PAN]  Ch1");
    m_minutes->setText("0");
    m_seconds->setText("0");
    m_level->setText("1.0");
    // A mono sound sits in the centre. Otherwise channel 1 goes to -1.0 and channel 2, further
    // down, to 1.0.
    m_pan->setText(channels == 1 ? "0" : "-1.0");
    // The labels are set directly as well, because an edit that already holds the same text emits
    // no change and would leave them as they were.
    m_level1Label->setText("1.0");
    m_pan1Label->setText(channels == 1 ? "0" : "-1.0");
    m_level2Label->setText(channels == 1 ? QString() : "1.0");
    m_pan2Label->setText(channels == 1 || multichannel ? QString() : "1.0");
}

void MixParamPanels::ShowEntry(MixRec& entry, bool multichannel)
{
    const MixRec shown = entry; // the edits below write into the entry
    // An unreadable channel count is taken as 1.
    const int channels = std::clamp(ToInt(shown.Chans).value_or(1), 1, kMaxChannels);
    SetStartTime(SecsToMinSec(shown.StartTime));
    m_level1Label->setText(shown.Level1);
    m_pan1Label->setText(shown.Pan1);
    const bool stereo = channels == 2;
    // The second level is shown for exactly two channels; a sound with four leaves it blank.
    m_level2Label->setText(stereo ? shown.Level2 : QString());
    m_pan2Label->setText(stereo && !multichannel ? shown.Pan2 : QString());
    if (!multichannel) {
        m_channelButtons.front()->setChecked(true);
        // Copies the labels set above into the level and pan edits, so it has to come after them.
        ChannelButtonClick(1);
    }
    // Undoes what the handlers wrote on the way, such as a start time made of the new minutes and
    // the old seconds.
    entry = shown;
}

// The fields in order are start time, channel count, level and pan of channel 1, level and pan of
// channel 2.
void MixParamPanels::LoadParamLine(const std::array<QString, 6>& fields)
{
    SetStartTime(SecsToMinSec(fields[0]));
    // Set after the edits so that the line's own text for the time replaces the one the handler
    // made from minutes and seconds.
    m_timeLabel->setText(fields[0]);
    m_level1Label->setText(fields[2]);
    m_pan1Label->setText(fields[3]);
    m_level2Label->setText(fields[4]);
    m_pan2Label->setText(fields[5]);
    // A line with a pan for channel 1 ticks the box. ChannelButtonClick keeps the tick as it finds
    // it, so it must be right before that call.
    m_panTick->setChecked(!fields[3].isEmpty());
    m_channelButtons.front()->setChecked(true);
    ChannelButtonClick(1);
    EnableChannels(ToInt(fields[1]).value_or(1));
}

// The pan labels are hidden but keep their text, which LineFields still reads.
void MixParamPanels::SetMultichannel(bool on)
{
    m_panPanel->setVisible(!on);
    m_pan1Label->setVisible(!on);
    m_pan2Label->setVisible(!on);
}

void MixParamPanels::SetStartTime(const MinSec& time)
{
    m_minutes->setText(time.Minutes.isEmpty() ? "0" : time.Minutes);
    m_seconds->setText(time.Seconds);
}

int MixParamPanels::CheckedChannel() const
{
    for (int channel = 0; channel < m_channelButtons.size(); ++channel) {
        if (m_channelButtons[channel]->isChecked())
            return channel + 1;
    }
    return 0;
}

// Brings the stored level and pan of a channel into the edits. The button must already be checked,
// or the edits' handlers would write these values to the channel chosen before. An empty label
// leaves the edit as it is.
void MixParamPanels::ChannelButtonClick(int channel)
{
    m_levelCaption->setText("LEVEL  Ch" + QString::number(channel));
    if (channel <= 2)
        m_panCaption->setText("[PAN]  Ch" + QString::number(channel));
    const QString level = (channel % 2 == 1 ? m_level1Label : m_level2Label)->text();
    if (!level.isEmpty())
        m_level->setText(level);
    if (channel <= 2) {
        const QString pan = (channel == 1 ? m_pan1Label : m_pan2Label)->text();
        const bool ticked = m_panTick->isChecked();
        if (!pan.isEmpty())
            m_pan->setText(pan);
        // Showing a channel's pan is no choice of the user's to write pans.
        m_panTick->setChecked(ticked);
    }
}

void MixParamPanels::EnableChannels(int count)
{
    // A count of 2 enables the first two buttons, 0 still leaves channel 1, and 12 enables all
    // eight.
    for (int channel = 0; channel < m_channelButtons.size(); ++channel)
        m_channelButtons[channel]->setEnabled(channel < std::clamp(count, 1, kMaxChannels));
}

MixLineFields MixParamPanels::LineFields(const QString& channelText, const QString& channels) const
{
    return {.ChannelText = channelText,
            .Time = m_timeLabel->text(),
            .Channels = channels,
            .Level1 = m_level1Label->text(),
            .Pan1 = m_pan1Label->text(),
            .Level2 = m_level2Label->text(),
            .Pan2 = m_pan2Label->text(),
            .WithPans = m_panTick->isChecked()};
}

void MixParamPanels::AddRow(QWidget* row)
{
    // The cast relies on the constructor having made a grid the layout of this box. The row goes
    // below the last one and spans its full width.
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(row, grid->rowCount(), 0, 1, grid->columnCount());
}

QString MixParamPanels::StartTimeText() const
{
    return m_timeLabel->text();
}

QString MixParamPanels::LevelText() const
{
    return m_level->text().trimmed();
}

} // namespace kv
