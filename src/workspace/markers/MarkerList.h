#pragma once

#include <QObject>
#include <QStringList>

namespace kv {

inline constexpr int kMaxMarkers = 100;

/// Time markers, numbered from 1, and the pair of them that is shown for editing. Times are seconds, kept as the text
/// that was typed or loaded. Marker 1 stands for the start of the sound; any other may be empty.
class MarkerList : public QObject {
    Q_OBJECT
public:
    MarkerList() { ClearMarkers(); }

    /// Empty for a number outside the list.
    QString Marker(int number) const { return m_markers.value(number - 1); }
    /// The number of the highest marker in use.
    int Count() const { return m_count; }
    bool IsFull() const { return m_count == kMaxMarkers; }
    /// Every marker, the empty ones too.
    const QStringList& All() const { return m_markers; }
    /// The markers before the first empty one.
    QStringList Unbroken() const;

    /// The number of the left marker of the pair shown: 1 to 99.
    int Pair() const { return m_pair; }
    QString From() const { return Marker(m_pair); }
    QString To() const { return Marker(m_pair + 1); }
    void ShowMarkerPair(int number);

    /// Does nothing for a number outside the list.
    void SetMarker(int number, const QString& time);
    void SetFrom(const QString& time) { SetMarker(m_pair, time); }
    void SetTo(const QString& time) { SetMarker(m_pair + 1, time); }

    // Each of these shows the first pair.
    void ClearMarkers() { Assign({}); }
    /// Marker 1 is "0", followed by as many of `times` as fit.
    void Assign(const QStringList& times);
    /// Takes `markers` as they stand, marker 1 included, as another window hands them over.
    void Adopt(const QStringList& markers);

    /// Empties the right marker's place by moving it and those after it up. The list must not be full.
    void InsertGap();
    /// Removes the right marker and moves those after it down.
    void DeleteTo();

signals:
    void Changed();

private:
    QStringList m_markers;
    int m_count = 1;
    int m_pair = 1;
};

} // namespace kv
