#pragma once

#include <QList>
#include <QStringList>

namespace kv {

/// Keeps PortAudio initialised for as long as it lives, without the chatter that probing the
/// hardware otherwise prints on the terminal. GUI thread only.
class PortAudioLibrary {
public:
    PortAudioLibrary();
    ~PortAudioLibrary();
    Q_DISABLE_COPY_MOVE(PortAudioLibrary)

    QStringList OutputNames() const;
    /// PortAudio's index of the device that a setting names (empty: the default one); negative if none.
    int OutputIndex(const QString& setting) const;

private:
    QList<int> OutputIndexes() const;

    bool m_initialised = false;
};

} // namespace kv
