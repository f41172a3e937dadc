#pragma once

#include "editors/mix/list/MixEntry.h"

#include <QGroupBox>
#include <QList>

class QLabel;

namespace kv {

class Transport;

/// The CURRENT SOUND card: the name, folder and source of the sound in hand, its length, channels and peaks, and the
/// buttons that play it.
class MixSoundCard : public QGroupBox {
public:
    explicit MixSoundCard(Transport& player);

    void Clear();
    void ClearName();
    void ClearFigures();
    void ShowPath(const QString& path);
    void ShowEntry(const MixRec& entry);
    /// `sourceCell` is the cell or saved file that the sound came from; empty for none.
    void ShowSource(const QString& sourceCell);
    void ShowLength(const QString& text);
    /// A sound whose file is missing has no length to show.
    void ShowLengthKnown(bool known);
    void ShowChannels(const QString& text);

    bool HasSound() const;
    QString Channels() const;

private:
    QLabel* m_name;
    QLabel* m_folder;
    QLabel* m_source;
    QLabel* m_length;
    QLabel* m_chans;
    QList<QLabel*> m_peaks;
};

} // namespace kv
