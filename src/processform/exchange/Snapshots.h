#pragma once

#include <QObject>
#include <QStringList>

#include <array>

namespace kv {

/// Stored settings of the parameter page, kept for the whole run. Slot 0 is the working copy through which parameter
/// files, presets and re-edited cells reach the page; slots 1 to 12 belong to the snapshot buttons.
///
/// A slot is a row of strings in the order of a parameter file: process and mode, then a data-file flag and a value
/// for each parameter, then the options.
class Snapshots : public QObject {
    Q_OBJECT

public:
    static constexpr int kWorkingCopy = 0;
    static constexpr int kLastSlot = 12;
    static constexpr int kSlotSize = 68;

    static constexpr int FlagIndex(int param) { return 2 * param; }
    static constexpr int ValueIndex(int param) { return 2 * param + 1; }

    Snapshots();

    /// Always kSlotSize strings.
    const QStringList& Slot(int slot) const { return m_slots.at(std::size_t(slot)); }
    /// Missing strings become empty. Does not change whether the slot counts as stored.
    void SetSlot(int slot, QStringList strings);

    /// Whether the slot's button holds a snapshot.
    bool IsStored(int slot) const { return m_stored.at(std::size_t(slot)); }
    void SetStored(int slot, bool stored);

    /// Frees the buttons first to last and zeroes their values.
    void ClearSnapshots(int first, int last);

signals:
    void StoredChanged(int slot);

private:
    std::array<QStringList, kLastSlot + 1> m_slots;
    std::array<bool, kLastSlot + 1> m_stored{};
};

} // namespace kv
