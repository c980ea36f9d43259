// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/name_table.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The order in which the files of one moving run make room for each other. A file whose target
// is the current name of another file of the run that has not moved yet waits for that file;
// chains so resolve from their end backwards, and a file that would wait on a chain ending at
// itself closes a cycle, which the run breaks with a temporary name.
namespace zentavo {

class TMoveOrder {
public:
    // The run's sources by list index; the list must outlive the order.
    explicit TMoveOrder(const QStringList& sources) : m_sources(sources) {}

    enum class Wait { None, Waits, Cycle };

    // Whether the index table is built (it is built on the first holder look-up).
    bool active() const { return !m_state.empty(); }

    // The list index of the file, other than self, whose name before the run is path; -1 when
    // there is none. Builds the index table on first use.
    int sourceIndex(const QString& path, int self);
    // The same file when it has not yet moved or settled; -1 otherwise.
    int holder(const QString& path, int self) {
        const int index = sourceIndex(path, self);
        return index < 0 || settled(index) ? -1 : index;
    }

    // Lets file index wait for holder. Cycle (nothing recorded) when the holder's chain of waits
    // ends at index itself.
    Wait wait(int index, int holder);

    // Marks the file as settled (moved away, or not moving after all) and appends the files that
    // waited for it to released, in the order they began to wait.
    void settle(int index, std::vector<int>& released);

    bool settled(int index) const { return m_state[size_t(index)] == State::Settled; }
    // Whether the file waits for another.
    bool waiting(int index) const { return active() && m_state[size_t(index)] == State::Waiting; }

private:
    enum class State : std::uint8_t { Open, Waiting, Settled };

    int rootOf(int index);

    // Builds the table of the sources by name.
    void buildIndex();

    const QStringList& m_sources;
    auto sourceName() const {
        return [this](int index) { return QStringView(m_sources[index]); };
    }

    TNameTable m_bySource; // the list index of each source by its name
    std::vector<State> m_state;
    std::vector<int> m_waitsFor; // the file each waiting file waits for (compressed to its root)
    QHash<int, std::vector<int>> m_waiters;
};

} // namespace zentavo
