// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Names of a run's long lists by their text, as a flat table of open addressing. Each slot holds
// the high half of the name's hash and an entry number + 1 (0: empty); the names stay with the
// caller, who tells the table the name of an entry number. A look-up of a name that is not
// there, the usual case, reads one or two slots of the flat array and compares no text.
namespace zentavo {

// A quick hash of the name's code units, eight bytes a step: the table compares the whole text
// before it counts a match, so the hash only has to spread the names.
std::uint64_t nameHash(QStringView name);

class TNameTable {
public:
    // Makes room for count entries, so that adding that many never grows the table. Call it
    // before the first entry is added.
    void reserve(std::size_t count) {
        if (m_count == 0 && 2 * count > m_slots.size())
            resize(2 * count);
    }

    // The entry holding the name; -1 when there is none. nameOf(entry) gives an entry's name.
    template <class NameOf> int find(QStringView name, const NameOf& nameOf) const {
        if (m_slots.empty())
            return -1;
        const std::uint64_t hash = nameHash(name);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const std::uint64_t slot = m_slots[at];
            if (slot == 0)
                return -1;
            const int entry = int(std::uint32_t(slot)) - 1;
            if (slot >> 32 == hash >> 32 && nameOf(entry) == name)
                return entry;
        }
    }

    // Adds entry under the name, unless an entry of that name is there already; returns the entry
    // that holds the name after the call.
    template <class NameOf> int add(QStringView name, int entry, const NameOf& nameOf) {
        if (2 * (m_count + 1) > m_slots.size())
            grow(nameOf);
        const std::uint64_t hash = nameHash(name);
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const std::uint64_t slot = m_slots[at];
            if (slot == 0) {
                m_slots[at] = slotOf(hash, entry);
                ++m_count;
                return entry;
            }
            const int held = int(std::uint32_t(slot)) - 1;
            if (slot >> 32 == hash >> 32 && nameOf(held) == name)
                return held;
        }
    }

private:
    static std::uint64_t slotOf(std::uint64_t hash, int entry) {
        return (hash >> 32) << 32 | std::uint64_t(std::uint32_t(entry + 1));
    }

    // Sizes the table to the power of two at or above least; the table must be empty.
    void resize(std::size_t least) {
        std::size_t size = 16;
        while (size < least)
            size *= 2;
        m_slots.assign(size, 0);
    }

    // Doubles the table and places every entry again from its name.
    template <class NameOf> void grow(const NameOf& nameOf) {
        std::vector<std::uint64_t> old;
        old.swap(m_slots);
        resize(std::max<std::size_t>(16, 2 * old.size()));
        const std::size_t mask = m_slots.size() - 1;
        for (const std::uint64_t slot : old) {
            if (slot == 0)
                continue;
            const int entry = int(std::uint32_t(slot)) - 1;
            std::size_t at = nameHash(nameOf(entry)) & mask;
            while (m_slots[at] != 0)
                at = (at + 1) & mask;
            m_slots[at] = slot;
        }
    }

    std::vector<std::uint64_t> m_slots;
    std::size_t m_count = 0;
};

// A set of names on a table of its own, for the long sets of a run (the names it has written).
class TNameSet {
    auto nameOf() const {
        return [this](int entry) { return QStringView(m_names[std::size_t(entry)]); };
    }

    std::vector<QString> m_names;
    TNameTable m_table;

public:
    void reserve(std::size_t count) {
        m_names.reserve(count);
        m_table.reserve(count);
    }
    bool contains(QStringView name) const { return m_table.find(name, nameOf()) >= 0; }
    void insert(const QString& name) {
        if (m_table.add(name, int(m_names.size()), nameOf()) == int(m_names.size()))
            m_names.push_back(name);
    }
};

} // namespace zentavo
