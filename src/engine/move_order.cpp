// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/move_order.h"

namespace zentavo {

void TMoveOrder::buildIndex() {
    const int count = int(m_sources.size());
    m_state.assign(size_t(count), State::Open);
    m_waitsFor.assign(size_t(count), -1);
    m_bySource.reserve(size_t(count));
    // The first of two equal entries holds the name; the second finds its source gone.
    for (int i = 0; i < count; ++i)
        m_bySource.add(m_sources[i], i, sourceName());
}

int TMoveOrder::sourceIndex(const QString& path, int self) {
    if (m_state.empty())
        buildIndex();
    const int index = m_bySource.find(path, sourceName());
    return index == self ? -1 : index;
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
