#pragma once

#include <atomic>
#include <vector>

namespace kv {

/// A wait-free queue between one writing and one reading thread. The slots are filled and read in
/// place and then reused, so the reader never allocates or frees.
template <typename Slot>
class SlotQueue {
public:
    explicit SlotQueue(size_t capacity) : m_slots(capacity) {}

    /// Writer: the slot to fill before `Push`, or null while the queue is full.
    Slot* Back()
    {
        const size_t pushed = m_pushed.load(std::memory_order_relaxed);
        const bool full = pushed - m_popped.load(std::memory_order_acquire) == m_slots.size();
        return full ? nullptr : &m_slots[pushed % m_slots.size()];
    }
    void Push() { m_pushed.fetch_add(1, std::memory_order_release); }

    /// Reader: the oldest slot, valid until `Pop`, or null while the queue is empty.
    const Slot* Front() const
    {
        const size_t popped = m_popped.load(std::memory_order_relaxed);
        const bool empty = popped == m_pushed.load(std::memory_order_acquire);
        return empty ? nullptr : &m_slots[popped % m_slots.size()];
    }
    void Pop() { m_popped.fetch_add(1, std::memory_order_release); }

private:
    std::vector<Slot> m_slots;
    std::atomic<size_t> m_pushed = 0;
    std::atomic<size_t> m_popped = 0;
};

} // namespace kv
