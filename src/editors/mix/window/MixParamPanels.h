#pragma once

#include "editors/mix/list/MixEntry.h"
#include "editors/mix/list/MixText.h"
#include "platform/dialogs/Dialogs.h"

#include <QGroupBox>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace kv {

/// The start time, level and pan of the current sound, each an edit with a slider, and the channel buttons that
/// choose which channel's level and pan the edits address. The labels below them hold what a mix-list line is made
/// of; what is typed also goes into the current sound's entry.
class MixParamPanels : public QGroupBox {
public:
    static constexpr int kMaxChannels = 8;

    explicit MixParamPanels(Dialogs& dialogs);

    /// The entry of the current sound, or null.
    std::function<MixRec*()> Entry = [] { return nullptr; };

    void Reset();
    void SetDefaults(int channels, bool multichannel);
    /// Shows the stored values of a sound; it is written back unchanged.
    void ShowEntry(MixRec& entry, bool multichannel);
    /// The fields of a mix-list line (ParseMixParams) into the controls.
    void LoadParamLine(const std::array<QString, 6>& fields);
    void SetMultichannel(bool on);
    void SetStartTime(const MinSec& time);
    void EnableChannels(int count);
    /// Counted from 1; 0 when none is ticked.
    int CheckedChannel() const;

    /// What the line of the current sound is made from.
    MixLineFields LineFields(const QString& channelText, const QString& channels) const;
    QString StartTimeText() const;
    /// Puts more controls below the panels.
    void AddRow(QWidget* row);
    QString LevelText() const;

private:
    void ConnectRow(QLineEdit* edit, QSlider* slider, const MixSliderRow& row, bool& lock);
    void ChannelButtonClick(int channel);
    void CheckStartTime();

    Dialogs& m_dialogs;
    bool m_timeLock = false;
    bool m_levelLock = false;
    bool m_panLock = false;
    QLineEdit* m_minutes;
    QLineEdit* m_seconds;
    QSlider* m_timeSlider;
    QLineEdit* m_level;
    QSlider* m_levelSlider;
    QLineEdit* m_pan;
    QSlider* m_panSlider;
    QCheckBox* m_panTick;
    QLabel* m_levelCaption;
    QLabel* m_panCaption;
    QWidget* m_panPanel;
    QList<QRadioButton*> m_channelButtons;
    QLabel* m_timeLabel;
    QLabel* m_level1Label;
    QLabel* m_pan1Label;
    QLabel* m_level2Label;
    QLabel* m_pan2Label;
};

} // namespace kv
