#include "platform/paths.h"
#include "project/list_edits.h"
#include "project/text_compactor.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zentavo {

namespace {

char16_t asciiLower(char16_t u) {
    return (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u;
}

// A hash of the text without regard to letter case, by the same simple case folding as
// QString::compare with Qt::CaseInsensitive, without building a folded copy.
quint64 foldedHash(QStringView text) {
    quint64 h = 1469598103934665603ull;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (c < 128) {
            c = asciiLower(char16_t(c));
        } else {
            if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(char16_t(c), text[i + 1].unicode());
                ++i;
            }
            c = QChar::toCaseFolded(c);
        }
        h = (h ^ c) * 1099511628211ull;
    }
    return h ^ (h >> 29);
}

quint64 exactHash(QStringView text) {
    quint64 h = 1469598103934665603ull;
    for (const QChar c : text) {
        h = (h ^ c.unicode()) * 1099511628211ull;
    }
    return h ^ (h >> 29);
}

bool foldedEqual(QStringView a, QStringView b) {
    if (a.data() == b.data() && a.size() == b.size()) {
        return true;
    }
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x >= 128 || y >= 128) {
            return a.mid(i).compare(b.mid(i), Qt::CaseInsensitive) == 0;
        }
        if (asciiLower(x) != asciiLower(y)) {
            return false;
        }
    }
    return a.size() == b.size();
}

// Entries are equal by the platform's rule for list entries: exactly, or without regard to case.
const bool kFoldCase = platform::pathCaseSensitivity() == Qt::CaseInsensitive;

quint64 keyHash(QStringView text) {
    return kFoldCase ? foldedHash(text) : exactHash(text);
}

bool keyEqual(QStringView a, QStringView b) {
    return kFoldCase ? foldedEqual(a, b) : a == b;
}

// How many entries are still to be deleted per key: a flat table of 8-byte
// slots with linear probing, so that a look-up reads one compact array and touches a stored
// line's characters only when the hash codes agree.
class PendingDeletions {
public:
    // How many slots ahead a pass asks the processor to fetch: the table is far larger than the
    // cache for long lists, and fetching ahead lets the look-ups overlap instead of each waiting.
    static constexpr qsizetype kAhead = 8;

    explicit PendingDeletions(const QStringList& lines)
        : m_lines(lines), m_hashes(size_t(lines.size())), m_counts(size_t(lines.size()), 0) {
        size_t capacity = 16;
        while (capacity < size_t(lines.size()) * 2) {
            capacity *= 2;
        }
        m_slots.resize(capacity);
        m_mask = capacity - 1;
        const qsizetype n = lines.size();
        for (qsizetype i = 0; i < n; ++i) {
            m_hashes[size_t(i)] = keyHash(lines[i]);
        }
        for (qsizetype i = 0; i < n; ++i) {
            if (i + kAhead < n) {
                prefetch(m_hashes[size_t(i + kAhead)]);
            }
            const quint64 h = m_hashes[size_t(i)];
            Slot& slot = find(lines[i], h);
            if (slot.line == kFree) {
                slot.tag = tagOf(h);
                slot.line = quint32(i);
            }
            ++m_counts[slot.line];
        }
    }

    // The hash of the entry. `line` is the index of a line that may be the very same string as
    // the entry (as after appending the lines), which spares reading the entry's characters; -1
    // when there is none.
    quint64 hashOf(const QString& entry, qsizetype line) const {
        const bool same = line >= 0 && line < m_lines.size() &&
                          m_lines[line].constData() == entry.constData() &&
                          m_lines[line].size() == entry.size();
        return same ? m_hashes[size_t(line)] : keyHash(entry);
    }

    void prefetch(quint64 h) const { __builtin_prefetch(&m_slots[size_t(h) & m_mask]); }

    // True (and one deletion used up) when an entry equal to this one, whose hash is h, is still
    // to be deleted.
    bool take(const QString& entry, quint64 h) {
        const Slot& slot = find(entry, h);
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
    Slot& find(QStringView text, quint64 h) {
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
    std::vector<quint64> m_hashes;
    std::vector<qsizetype> m_counts;
    std::vector<Slot> m_slots;
    size_t m_mask = 0;
};

} // namespace

void removeFirstMatches(QStringList& list, const QStringList& lines, QString* text) {
    if (lines.isEmpty() || list.isEmpty()) {
        return;
    }
    // When the list is the lines themselves, every line takes one entry of its own key and the
    // keys occur equally often in both, so nothing remains.
    if (list.constData() == lines.constData() && list.size() == lines.size()) {
        list = QStringList();
        if (text) {
            text->resize(0);
        }
        return;
    }
    // Deleting "the first equal entry" once per line removes, for every key,
    // the first c entries with that key, where c is how often the key occurs among the lines.
    PendingDeletions pending(lines);
    const qsizetype n = list.size();
    // After an append the lines are the list's tail, string for string.
    const qsizetype tail = n - lines.size();
    QString* entries = list.data();
    constexpr qsizetype kAhead = PendingDeletions::kAhead;
    quint64 ahead[kAhead];
    const auto hashAhead = [&](qsizetype i) {
        ahead[i % kAhead] = pending.hashOf(entries[i], i - tail);
        pending.prefetch(ahead[i % kAhead]);
    };
    for (qsizetype i = 0; i < std::min(n, kAhead); ++i) {
        hashAhead(i);
    }
    qsizetype kept = 0;
    TextCompactor compactor(text ? text->data() : nullptr, 0);
    for (qsizetype i = 0; i < n; ++i) {
        const quint64 h = ahead[i % kAhead];
        if (i + kAhead < n) {
            hashAhead(i + kAhead);
        }
        const qsizetype length = entries[i].size() + 2;
        if (!pending.take(entries[i], h)) {
            if (kept != i) {
                entries[kept].swap(entries[i]);
            }
            ++kept;
            compactor.keep(length);
        } else {
            compactor.drop(length);
        }
    }
    list.resize(kept);
    if (text) {
        text->resize(compactor.finish());
    }
}

} // namespace zentavo
