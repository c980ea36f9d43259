#include "project/list_edits.h"
#include "project/project_error.h"

#include <algorithm>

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
    return h;
}

bool foldedEqual(QStringView a, QStringView b) {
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

// How many entries are still to be deleted per letter-case-free key: a flat table with linear
// probing, so that a look-up reads one compact slot array and touches a stored line's characters
// only when the hash codes agree.
class PendingDeletions {
public:
    explicit PendingDeletions(const QStringList& lines) : m_lines(lines) {
        size_t capacity = 16;
        while (capacity < size_t(lines.size()) * 2) {
            capacity *= 2;
        }
        m_slots.resize(capacity);
        m_mask = capacity - 1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const quint64 h = foldedHash(lines[i]);
            Slot* slot = find(lines[i], h);
            if (slot->count == 0 && slot->line < 0) {
                slot->hash = h;
                slot->line = i;
            }
            ++slot->count;
        }
    }

    // True (and one deletion used up) when an entry equal to this one is still to be deleted.
    bool take(QStringView entry) {
        Slot* slot = find(entry, foldedHash(entry));
        if (slot->count == 0) {
            return false;
        }
        --slot->count;
        return true;
    }

private:
    struct Slot {
        quint64 hash = 0;
        qsizetype line = -1; // the first stored line with this key; -1 for a free slot
        qsizetype count = 0;
    };

    // The slot of the key, or the free slot where it would go.
    Slot* find(QStringView text, quint64 h) {
        for (size_t i = size_t(h) & m_mask;; i = (i + 1) & m_mask) {
            Slot& slot = m_slots[i];
            if (slot.line < 0 || (slot.hash == h && foldedEqual(m_lines[slot.line], text))) {
                return &slot;
            }
        }
    }

    const QStringList& m_lines;
    std::vector<Slot> m_slots;
    size_t m_mask = 0;
};

[[noreturn]] void indexOutOfBounds(qsizetype index) {
    throw ProjectError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

} // namespace

QString joinListText(const QStringList& list) {
    qsizetype length = 0;
    for (const QString& entry : list) {
        length += entry.size() + 2;
    }
    QString text;
    text.reserve(length);
    for (const QString& entry : list) {
        text += entry;
        text += QStringLiteral("\r\n");
    }
    return text;
}

QStringList splitListText(QStringView text) {
    QStringList list;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            list.append(text.mid(start, i - start).toString());
            i += (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n) {
        list.append(text.mid(start).toString());
    }
    return list;
}

void removeFirstMatchesIgnoringCase(QStringList& list, const QStringList& lines) {
    if (lines.isEmpty() || list.isEmpty()) {
        return;
    }
    // Deleting "the first equal entry" once per line removes, for every letter-case-free key,
    // the first c entries with that key, where c is how often the key occurs among the lines.
    PendingDeletions pending(lines);
    QStringList kept;
    kept.reserve(list.size());
    for (QString& entry : list) {
        if (!pending.take(entry)) {
            kept.append(std::move(entry));
        }
    }
    list = std::move(kept);
}

std::vector<PositionedLine> parsePositionedLines(const QStringList& entries) {
    std::vector<PositionedLine> lines;
    lines.reserve(entries.size());
    for (const QString& entry : entries) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        bool ok = false;
        const qlonglong position = eq > 0 ? QStringView(entry).left(eq).toLongLong(&ok) : -1;
        if (!ok || position < 0 || !entry.at(0).isDigit()) {
            throw ProjectError(
                QStringLiteral("Invalid list entry '%1': expected position=line").arg(entry));
        }
        lines.push_back({qsizetype(position), entry.mid(eq + 1)});
    }
    std::stable_sort(
        lines.begin(), lines.end(),
        [](const PositionedLine& a, const PositionedLine& b) { return a.position < b.position; });
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].position == lines[i - 1].position) {
            throw ProjectError(
                QStringLiteral("Position %1 is given twice in the list").arg(lines[i].position));
        }
    }
    return lines;
}

void removeAtPositions(QStringList& list, const std::vector<PositionedLine>& lines) {
    if (lines.empty()) {
        return;
    }
    if (lines.back().position >= list.size()) {
        indexOutOfBounds(lines.back().position);
    }
    QStringList kept;
    kept.reserve(list.size() - qsizetype(lines.size()));
    auto next = lines.begin();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (next != lines.end() && next->position == i) {
            ++next;
        } else {
            kept.append(std::move(list[i]));
        }
    }
    list = std::move(kept);
}

void insertAtPositions(QStringList& list, const std::vector<PositionedLine>& lines) {
    if (lines.empty()) {
        return;
    }
    // Inserting from the lowest position up puts each line exactly at its position, provided that
    // position is no further than the end of the list at the time of its insertion.
    for (size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].position > list.size() + qsizetype(k)) {
            indexOutOfBounds(lines[k].position);
        }
    }
    QStringList merged;
    merged.reserve(list.size() + qsizetype(lines.size()));
    auto next = lines.begin();
    qsizetype from = 0;
    while (from < list.size() || next != lines.end()) {
        if (next != lines.end() && next->position == merged.size()) {
            merged.append(next->line);
            ++next;
        } else {
            merged.append(std::move(list[from++]));
        }
    }
    list = std::move(merged);
}

} // namespace zentavo
