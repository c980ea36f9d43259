#include "project/list_edits.h"
#include "project/project_error.h"
#include "project/text_compactor.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace zentavo {

namespace {

[[noreturn]] void indexOutOfBounds(qsizetype index) {
    throw ProjectError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

[[noreturn]] void givenTwice(qsizetype position) {
    throw ProjectError(QStringLiteral("Position %1 is given twice in the list").arg(position));
}

// Orders by position with a table indexed by position, in one pass; for positions as dense as
// those of a real removal (at most a few times the number of entries).
bool orderByTable(std::vector<EntryPosition>& order, qsizetype maxPosition) {
    const size_t count = order.size();
    if (count >= size_t(std::numeric_limits<int>::max()) ||
        size_t(maxPosition) > 4 * count + 1024) {
        return false;
    }
    std::vector<int> at(size_t(maxPosition) + 1, -1);
    qsizetype twice = -1;
    for (size_t i = 0; i < count; ++i) {
        const qsizetype position = order[i].position;
        int& slot = at[size_t(position)];
        if (slot >= 0 && (twice < 0 || position < twice)) {
            twice = position;
        }
        slot = int(i);
    }
    if (twice >= 0) {
        givenTwice(twice);
    }
    std::vector<EntryPosition> ordered;
    ordered.reserve(count);
    for (const int i : at) {
        if (i >= 0) {
            ordered.push_back(order[size_t(i)]);
        }
    }
    order = std::move(ordered);
    return true;
}

// The position of an entry that starts with at most 18 ASCII digits and "=", with *eq set to
// where the "=" stands; -1 for any other entry, which the general number parser then reads.
qlonglong plainPosition(QStringView entry, qsizetype* eq) {
    qlonglong position = 0;
    const qsizetype n = std::min(entry.size(), qsizetype(19));
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = entry[i].unicode();
        if (c == u'=') {
            *eq = i;
            return i > 0 ? position : -1;
        }
        if (c < u'0' || c > u'9' || i == 18) {
            return -1;
        }
        position = position * 10 + (c - u'0');
    }
    return -1;
}

// Whether a text is better changed in place than rebuilt: each block of neighbouring positions
// costs one move of the lines between blocks, while a rebuild reads every entry of the list.
bool textChangesInPlace(const std::vector<PositionedLine>& lines, qsizetype listSize) {
    qsizetype blocks = 1;
    for (size_t k = 1; k < lines.size(); ++k) {
        blocks += lines[k].position != lines[k - 1].position + 1;
    }
    return blocks * 8 <= listSize;
}

// Grows the text of the list, before the lines go in, as the merge grows the list: from the
// back, each run of kept lines moves once and each line is written at its place.
void insertIntoText(QString& text, const QStringList& list,
                    const std::vector<PositionedLine>& lines) {
    qsizetype added = 0;
    for (const PositionedLine& line : lines) {
        added += line.line.size() + 2;
    }
    qsizetype read = text.size();
    qsizetype write = read + added;
    text.resize(write);
    QChar* chars = text.data();
    qsizetype runEnd = read;
    const QString* entries = list.constData();
    qsizetype from = list.size() - 1;
    size_t k = lines.size();
    for (qsizetype to = list.size() + qsizetype(lines.size()) - 1; k > 0; --to) {
        if (lines[k - 1].position != to) {
            read -= entries[from--].size() + 2;
            continue;
        }
        const qsizetype run = runEnd - read;
        write -= run;
        std::memmove(static_cast<void*>(chars + write), chars + read, size_t(run) * sizeof(QChar));
        const QString& line = lines[k - 1].line;
        write -= line.size() + 2;
        std::memcpy(static_cast<void*>(chars + write), line.constData(),
                    size_t(line.size()) * sizeof(QChar));
        chars[write + line.size()] = u'\r';
        chars[write + line.size() + 1] = u'\n';
        runEnd = read;
        --k;
    }
    // The lines below the lowest position keep their places.
}

} // namespace

std::vector<EntryPosition> parseEntryPositions(const QStringList& entries) {
    std::vector<EntryPosition> order;
    order.reserve(size_t(entries.size()));
    qsizetype maxPosition = 0;
    // The caller's entries lie all over the memory; those a few steps ahead are fetched early.
    constexpr qsizetype kAhead = 8;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i + kAhead < entries.size()) {
            __builtin_prefetch(entries[i + kAhead].constData());
        }
        const QString& entry = entries[i];
        qsizetype eq = 0;
        qlonglong position = plainPosition(entry, &eq);
        if (position < 0) {
            eq = entry.indexOf(QLatin1Char('='));
            bool ok = false;
            position = eq > 0 ? QStringView(entry).left(eq).toLongLong(&ok) : -1;
            if (!ok || position < 0 || !entry.at(0).isDigit()) {
                throw ProjectError(
                    QStringLiteral("Invalid list entry '%1': expected position=line").arg(entry));
            }
        }
        order.push_back({qsizetype(position), i, QStringView(entry).mid(eq + 1)});
        maxPosition = std::max(maxPosition, qsizetype(position));
    }
    if (!orderByTable(order, maxPosition)) {
        std::sort(order.begin(), order.end(), [](const EntryPosition& a, const EntryPosition& b) {
            return a.position < b.position || (a.position == b.position && a.entry < b.entry);
        });
        for (size_t i = 1; i < order.size(); ++i) {
            if (order[i].position == order[i - 1].position) {
                givenTwice(order[i].position);
            }
        }
    }
    return order;
}

std::vector<PositionedLine> parsePositionedLines(const QStringList& entries) {
    const std::vector<EntryPosition> order = parseEntryPositions(entries);
    std::vector<PositionedLine> lines;
    lines.reserve(order.size());
    for (const EntryPosition& p : order) {
        lines.push_back({p.position, p.line.toString()});
    }
    return lines;
}

void removeAtPositions(QStringList& list, std::vector<PositionedLine>& lines, QString* text) {
    if (lines.empty()) {
        return;
    }
    if (lines.back().position >= list.size()) {
        indexOutOfBounds(lines.back().position);
    }
    // Compacts in place, so the list keeps its block and no entry's reference count is touched;
    // the text follows from the entries' lengths alone when few blocks go.
    const qsizetype n = list.size();
    QString* rebuild = text && !textChangesInPlace(lines, n) ? text : nullptr;
    text = rebuild ? nullptr : text;
    QString* entries = list.data();
    auto next = lines.begin();
    qsizetype kept = next->position;
    TextCompactor compactor(text ? text->data() : nullptr, text ? lineOffset(list, kept) : 0);
    for (qsizetype i = kept; i < n; ++i) {
        const qsizetype length = entries[i].size() + 2;
        if (next != lines.end() && next->position == i) {
            next->line.swap(entries[i]);
            ++next;
            compactor.drop(length);
        } else {
            entries[kept++].swap(entries[i]);
            compactor.keep(length);
        }
    }
    list.resize(kept);
    if (text) {
        text->resize(compactor.finish());
    }
    if (rebuild) {
        joinListTextInto(*rebuild, list);
    }
}

void insertAtPositions(QStringList& list, std::vector<PositionedLine>& lines, QString* text) {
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
    const bool inPlace = text && textChangesInPlace(lines, list.size());
    if (inPlace) {
        insertIntoText(*text, list, lines);
    }
    // Merges from the back into the grown list, so every entry moves once and in place.
    qsizetype from = list.size() - 1;
    list.resize(list.size() + qsizetype(lines.size()));
    QString* entries = list.data();
    size_t k = lines.size();
    for (qsizetype to = list.size() - 1; k > 0; --to) {
        if (lines[k - 1].position == to) {
            entries[to].swap(lines[k - 1].line);
            --k;
        } else {
            entries[to].swap(entries[from--]);
        }
    }
    if (text && !inPlace) {
        joinListTextInto(*text, list);
    }
}

} // namespace zentavo
