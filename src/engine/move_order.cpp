// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/move_order.h"

#include <cstring>

namespace zentavo {

namespace {

// A quick multiplicative hash of the name's code units, eight bytes a step: the table compares
// the whole text before it counts a match, so the hash only has to spread the names.
std::uint64_t nameHash(QStringView name) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.utf16());
    size_t left = size_t(name.size()) * sizeof(char16_t);
    std::uint64_t hash = left;
    for (; left >= 8; left -= 8, bytes += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, bytes, sizeof chunk);
        hash = (hash ^ chunk) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    }
    if (left > 0) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, bytes, left);
        hash = (hash ^ chunk) * 0x9E3779B97F4A7C15ull;
    }
    // Every bit of the result depends on every bit of the text: the low bits pick the slot, the
    // high ones are kept in it.
    hash = (hash ^ hash >> 30) * 0xBF58476D1CE4E5B9ull;
    hash = (hash ^ hash >> 27) * 0x94D049BB133111EBull;
    return hash ^ hash >> 31;
}

std::uint64_t slotOf(std::uint64_t hash, int index) {
    return (hash >> 32) << 32 | std::uint64_t(std::uint32_t(index + 1));
}

bool sameHash(std::uint64_t slot, std::uint64_t hash) {
    return slot >> 32 == hash >> 32;
}

} // namespace

void TMoveOrder::buildIndex() {
    const int count = int(m_sources.size());
    m_state.assign(size_t(count), State::Open);
    m_waitsFor.assign(size_t(count), -1);
    size_t size = 16;
    while (size < 2 * size_t(count))
        size *= 2;
    m_bySource.assign(size, 0);
    const size_t mask = size - 1;
    for (int i = 0; i < count; ++i) {
        const std::uint64_t hash = nameHash(m_sources[i]);
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const std::uint64_t slot = m_bySource[at];
            if (slot == 0) {
                m_bySource[at] = slotOf(hash, i);
                break;
            }
            // The first of two equal entries holds the name; the second finds its source gone.
            if (sameHash(slot, hash) && m_sources[int(std::uint32_t(slot)) - 1] == m_sources[i])
                break;
        }
    }
}

int TMoveOrder::sourceIndex(const QString& path, int self) {
    if (m_state.empty())
        buildIndex();
    const std::uint64_t hash = nameHash(path);
    const size_t mask = m_bySource.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const std::uint64_t slot = m_bySource[at];
        if (slot == 0)
            return -1;
        const int index = int(std::uint32_t(slot)) - 1;
        if (sameHash(slot, hash) && m_sources[index] == path)
            return index == self ? -1 : index;
    }
}

int TMoveOrder::rootOf(int index) {
    int root = index;
    while (m_state[size_t(root)] == State::Waiting)
        root = m_waitsFor[size_t(root)];
    // Every file on the way waits, in the end, for the same root.
    while (m_state[size_t(index)] == State::Waiting && m_waitsFor[size_t(index)] != root) {
        const int next = m_waitsFor[size_t(index)];
        m_waitsFor[size_t(index)] = root;
        index = next;
    }
    return root;
}

TMoveOrder::Wait TMoveOrder::wait(int index, int holder) {
    if (rootOf(holder) == index)
        return Wait::Cycle;
    m_state[size_t(index)] = State::Waiting;
    m_waitsFor[size_t(index)] = holder;
    m_waiters[holder].push_back(index);
    return Wait::Waits;
}

void TMoveOrder::settle(int index, std::vector<int>& released) {
    if (m_state.empty())
        return;
    m_state[size_t(index)] = State::Settled;
    const auto found = m_waiters.find(index);
    if (found == m_waiters.end())
        return;
    for (const int waiter : *found)
        released.push_back(waiter);
    m_waiters.erase(found);
}

} // namespace zentavo
