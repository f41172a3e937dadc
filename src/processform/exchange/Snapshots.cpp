/*
 * Holds thirteen rows of 68 strings with a stored flag beside each, and signals a flag only when
 * its value really changes.
 */
#include "processform/exchange/Snapshots.h"

#include <algorithm>
#include <utility>

namespace kv {

namespace {
constexpr int kStringsInParamFile = 64;
}

Snapshots::Snapshots()
{
    m_slots.fill(QStringList(kSlotSize, QString()));
    m_slots[kWorkingCopy][0] = "0";
}

void Snapshots::SetSlot(int slot, QStringList strings)
{
    strings.resize(kSlotSize);
    m_slots.at(std::size_t(slot)) = std::move(strings);
}

void Snapshots::SetStored(int slot, bool stored)
{
    if (std::exchange(m_stored.at(std::size_t(slot)), stored) != stored)
        emit StoredChanged(slot);
}

void Snapshots::ClearSnapshots(int first, int last)
{
    if (first < 1 || last > kLastSlot)
        return;
    for (int slot = first; slot <= last; ++slot) {
        QStringList& strings = m_slots[std::size_t(slot)];
        // Indices 2 to 63 become "0", while process and mode at 0 and 1 and the strings from 64 on
        // stay.
        std::fill(strings.begin() + FlagIndex(1), strings.begin() + kStringsInParamFile, "0");
        SetStored(slot, false);
    }
}

} // namespace kv
