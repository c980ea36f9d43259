// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"
#include "project/list_edits.h"

#include <QHashFunctions>

#include <vector>

namespace zentavo {

namespace {

// Entries are equal by the platform's rule for list entries: exactly, or without regard to case.
const Qt::CaseSensitivity kEntryCase = platform::pathCaseSensitivity();

// Equal entries have equal keys, so equal hashes.
quint64 keyHash(const QString& text) {
    return qHash(listEntryKey(text));
}

bool keyEqual(const QString& a, const QString& b) {
    return a.compare(b, kEntryCase) == 0;
}

// How many entries are still to be deleted per key: a flat table of 8-byte slots (part of the
// hash and the first line of the key) with linear probing, so that a look-up reads one compact
// array and touches a stored line's characters only when the hashes agree. QHash compares the
// stored key at every slot it probes, which costs a cache miss each on a long list: undoing the
// addition of 100,000 files took over 100 ms with it.
class PendingDeletions {
public:
    explicit PendingDeletions(const QStringList& lines)
        : m_lines(lines), m_counts(size_t(lines.size()), 0) {
        size_t capacity = 16;
        while (capacity < size_t(lines.size()) * 2) {
            capacity *= 2;
        }
        m_slots.resize(capacity);
        m_mask = capacity - 1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const quint64 h = keyHash(lines[i]);
            Slot& slot = find(lines[i], h);
            if (slot.line == kFree) {
                slot.tag = tagOf(h);
                slot.line = quint32(i);
            }
            ++m_counts[slot.line];
        }
    }

    // True (and one deletion used up) when an entry equal to this one is still to be deleted.
    bool take(const QString& entry) {
        const Slot& slot = find(entry, keyHash(entry));
        if (slot.line == kFree || m_counts[slot.line] == 0) {
            return false;
        }
        --m_counts[slot.line];
        return true;
    }

private:
    static constexpr quint32 kFree = 0xFFFFFFFFu;

    struct Slot {
        quint32 tag = 0;
        quint32 line = kFree; // the first stored line with this key
    };

    static quint32 tagOf(quint64 h) { return quint32(h >> 32); }

    // The slot of the key, or the free slot where it would go.
    Slot& find(const QString& text, quint64 h) {
        const quint32 tag = tagOf(h);
        for (size_t i = size_t(h) & m_mask;; i = (i + 1) & m_mask) {
            Slot& slot = m_slots[i];
            if (slot.line == kFree ||
                (slot.tag == tag && keyEqual(m_lines[qsizetype(slot.line)], text))) {
                return slot;
            }
        }
    }

    const QStringList& m_lines;
    std::vector<qsizetype> m_counts;
    std::vector<Slot> m_slots;
    size_t m_mask = 0;
};

} // namespace

QString listEntryKey(const QString& entry) {
    return kEntryCase == Qt::CaseInsensitive ? entry.toCaseFolded() : entry;
}

void removeFirstMatches(QStringList& list, const QStringList& lines) {
    if (lines.isEmpty() || list.isEmpty()) {
        return;
    }
    // Deleting "the first equal entry" once per line removes, for every key, the first c entries
    // with that key, where c is how often the key occurs among the lines.
    PendingDeletions pending(lines);
    list.removeIf([&pending](const QString& entry) { return pending.take(entry); });
}

} // namespace zentavo
