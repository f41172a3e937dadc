/*
 * Keeps the markers in a list of exactly kMaxMarkers entries, blanks included, so marker n is at
 * index n - 1. Changes end in the Changed signal, sent directly or through ShowMarkerPair.
 */
#include "workspace/markers/MarkerList.h"

#include <algorithm>

namespace kv {

QStringList MarkerList::Unbroken() const
{
    const auto gap = std::ranges::find_if(m_markers, [](const QString& time) { return time.trimmed().isEmpty(); });
    return {m_markers.begin(), gap};
}

void MarkerList::ShowMarkerPair(int number)
{
    m_pair = std::clamp(number, 1, kMaxMarkers - 1);
    emit Changed();
}

void MarkerList::SetMarker(int number, const QString& time)
{
    if (number < 1 || number > kMaxMarkers)
        return;
    m_markers[number - 1] = time;
    // Blanking a marker leaves the count as it was.
    if (!time.trimmed().isEmpty())
        m_count = std::max(m_count, number);
    emit Changed();
}

void MarkerList::Assign(const QStringList& times)
{
    m_markers = QStringList{"0"} + times.mid(0, kMaxMarkers - 1);
    // The leading "0" is not blank, so this loop stops before the list is empty.
    while (m_markers.last().trimmed().isEmpty())
        m_markers.removeLast();
    m_count = int(m_markers.size());
    m_markers.resize(kMaxMarkers);
    ShowMarkerPair(1);
}

void MarkerList::Adopt(const QStringList& markers)
{
    m_markers = markers.mid(0, kMaxMarkers);
    m_markers.resize(kMaxMarkers);
    // With markers 1 and 3 filled the distance is 3; with none filled it is 0, raised to 1.
    const auto last = std::find_if(m_markers.crbegin(), m_markers.crend(),
                                   [](const QString& time) { return !time.trimmed().isEmpty(); });
    m_count = std::max(1, int(std::distance(last, m_markers.crend())));
    ShowMarkerPair(1);
}

void MarkerList::InsertGap()
{
    Q_ASSERT(!IsFull());
    // Index m_pair is the right marker's place; dropping the last entry restores the length.
    m_markers.insert(m_pair, QString());
    m_markers.removeLast();
    ++m_count;
    emit Changed();
}

void MarkerList::DeleteTo()
{
    m_markers.removeAt(m_pair);
    m_markers.append(QString());
    if (m_pair < m_count)
        --m_count;
    emit Changed();
}

} // namespace kv
