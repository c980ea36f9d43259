// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/move_order.h"

namespace zentavo {

int TMoveOrder::sourceIndex(const QString& path, int self) {
    if (m_state.empty()) {
        const int count = int(m_sources.size());
        m_state.assign(size_t(count), State::Open);
        m_waitsFor.assign(size_t(count), -1);
        m_bySource.reserve(count);
        // The first of two equal entries holds the name; the second finds its source gone.
        for (int i = count - 1; i >= 0; --i)
            m_bySource.insert(m_sources[i], i);
    }
    const auto found = m_bySource.constFind(path);
    return found == m_bySource.cend() || *found == self ? -1 : *found;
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
