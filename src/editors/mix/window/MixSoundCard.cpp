/*
 * Shows the sound in hand, and lets its labels serve as the only store of what is shown. ShowEntry
 * fills the whole card from a MixRec, while the smaller setters and clearing methods change one
 * part and leave the rest. HasSound and Channels read the answer back from the label texts, so
 * clearing a label also changes what they return.
 */
#include "editors/mix/window/MixSoundCard.h"

#include "editors/mix/window/MixParamPanels.h"
#include "platform/files/Paths.h"
#include "platform/text/Text.h"
#include "platform/ui/Controls.h"
#include "workspace/transport/Transport.h"
#include "workspace/transportview/TransportButtons.h"

#include <QGridLayout>
#include <QLabel>

namespace kv {

MixSoundCard::MixSoundCard(Transport& player) : QGroupBox("CURRENT SOUND")
{
    const auto label = [](const QString& name) {
        auto* control = new ElidedLabel({}, Qt::ElideMiddle);
        control->setObjectName(name);
        return control;
    };
    m_name = label("Namelbl");
    m_folder = label("SFDirlbl");
    SetLook(m_folder, Look::Muted);
    m_source = label("Sourcelbl");
    SetLook(m_source, Look::Muted);
    m_length = label("Flenlbl");
    m_chans = label("Chanlbl");
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_name, 0, 0, 1, 4);
    grid->addWidget(m_folder, 1, 0, 1, 4);
    grid->addWidget(m_source, 2, 0, 1, 4);
    grid->addWidget(new QLabel("Length:"), 3, 0);
    grid->addWidget(m_length, 3, 1);
    grid->addWidget(new QLabel("Channels:"), 3, 2);
    grid->addWidget(m_chans, 3, 3);
    auto* peaks = new QGridLayout;
    peaks->addWidget(StyledLabel("Peaks", Look::Muted), 0, 0);
    // One label per possible channel is made once; ShowEntry hides those a sound does not need.
    // Row 0 holds the caption, so channels 1 to 4 fill row 1 and channels 5 to 8 row 2.
    for (int channel = 1; channel <= MixParamPanels::kMaxChannels; ++channel) {
        auto* peak = new QLabel;
        peak->setObjectName("MaxLbl" + QString::number(channel));
        peak->setToolTip("Ch." + QString::number(channel));
        peaks->addWidget(peak, 1 + (channel - 1) / 4, (channel - 1) % 4);
        m_peaks << peak;
    }
    grid->addLayout(peaks, 4, 0, 1, 4);
    // The handler holds the player by reference, so the player must outlive the card.
    grid->addWidget(new TransportButtons(player, "MixPlayer", [&player] { player.Play(); }), 5, 0, 1, 4, Qt::AlignLeft);
}

void MixSoundCard::Clear()
{
    ClearName();
    m_source->clear();
    ClearFigures();
    for (QLabel* peak : m_peaks)
        peak->clear();
}

// After this HasSound is false, even though the length, channels and peaks may still be shown.
void MixSoundCard::ClearName()
{
    m_name->clear();
    m_folder->clear();
}

void MixSoundCard::ClearFigures()
{
    m_length->clear();
    m_chans->clear();
}

void MixSoundCard::ShowPath(const QString& path)
{
    m_name->setText(FileNameOnly(path));
    m_folder->setText(FolderOf(path));
}

void MixSoundCard::ShowEntry(const MixRec& entry)
{
    ShowPath(entry.SoundFile);
    ShowSource(entry.SourceCell);
    m_chans->setText(entry.Chans);
    m_length->setText(entry.DurationText);
    // The count is limited for the peak labels alone: "12" is shown as it stands with eight peaks,
    // and unreadable text gives one.
    const int channels = std::clamp(ToInt(entry.Chans).value_or(1), 1, MixParamPanels::kMaxChannels);
    for (int channel = 0; channel < m_peaks.size(); ++channel) {
        m_peaks[channel]->setVisible(channel < channels);
        // Without any peaks the first label says "no data". A list shorter than the channel count
        // is allowed, since value() returns an empty text past its end: one peak for a stereo
        // sound gives "Ch.1" with its figure and a bare "Ch.2".
        m_peaks[channel]->setText(channel == 0 && entry.Peaks.isEmpty()
                                      ? "no data"
                                      : "Ch." + QString::number(channel + 1) + " " + entry.Peaks.value(channel));
    }
}

void MixSoundCard::ShowSource(const QString& sourceCell)
{
    m_source->setText(sourceCell.isEmpty() ? QString() : "Source/saved: " + sourceCell);
}

void MixSoundCard::ShowLength(const QString& text)
{
    m_length->setText(text);
}

// Hides the figure without clearing it, so a later call with true brings the same text back. The
// "Length:" caption stays.
void MixSoundCard::ShowLengthKnown(bool known)
{
    m_length->setVisible(known);
}

void MixSoundCard::ShowChannels(const QString& text)
{
    m_chans->setText(text);
}

bool MixSoundCard::HasSound() const
{
    return !m_name->text().isEmpty();
}

QString MixSoundCard::Channels() const
{
    return m_chans->text();
}

} // namespace kv
