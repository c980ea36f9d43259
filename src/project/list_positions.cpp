// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/list_edits.h"
#include "project/project_error.h"

#include <algorithm>

namespace zentavo {

namespace {

// Thrown by removeAtPositions and insertAtPositions with the first position found outside the
// list.
[[noreturn]] void indexOutOfBounds(qsizetype index) {
    throw ProjectError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

// Thrown by parseEntryPositions when two entries name the same position.
[[noreturn]] void givenTwice(qsizetype position) {
    throw ProjectError(QStringLiteral("Position %1 is given twice in the list").arg(position));
}

} // namespace

// Parses each "position=line" entry, sorts the entries by position, then by their index in the
// input, and rejects repeated positions. Each line is a view into the caller's strings, so entries
// must outlive the result. Example: {"2=b", "0=a"} gives (0, entry 1, "a") then (2, entry 0, "b").
std::vector<EntryPosition> parseEntryPositions(const QStringList& entries) {
    std::vector<EntryPosition> order;
    order.reserve(size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString& entry = entries[i];
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        bool ok = false;
        // eq > 0 requires at least one character before the '='. A missing '=' (-1) or a leading
        // '=' (0) yields -1 with ok false, so the entry is rejected.
        const qlonglong position = eq > 0 ? QStringView(entry).left(eq).toLongLong(&ok) : -1;
        // The entry is read with at(0) only after ok is true, so it is never empty there. The
        // digit test also rejects a leading sign such as "+3", which the number conversion
        // accepts.
        if (!ok || position < 0 || !entry.at(0).isDigit()) {
            throw ProjectError(
                QStringLiteral("Invalid list entry '%1': expected position=line").arg(entry));
        }
        order.push_back({qsizetype(position), i, QStringView(entry).mid(eq + 1)});
    }
    std::sort(order.begin(), order.end(), [](const EntryPosition& a, const EntryPosition& b) {
        return a.position < b.position || (a.position == b.position && a.entry < b.entry);
    });
    // Sorting puts equal positions next to each other, so one pass finds any repeat.
    for (size_t i = 1; i < order.size(); ++i) {
        if (order[i].position == order[i - 1].position) {
            givenTwice(order[i].position);
        }
    }
    return order;
}

// Copies each viewed line into an owned string, so the result no longer depends on entries.
std::vector<PositionedLine> parsePositionedLines(const QStringList& entries) {
    const std::vector<EntryPosition> order = parseEntryPositions(entries);
    std::vector<PositionedLine> lines;
    lines.reserve(order.size());
    for (const EntryPosition& p : order) {
        lines.push_back({p.position, p.line.toString()});
    }
    return lines;
}

// Expects positions ascending and unique, as the parse gives, so checking only the last one bounds
// them all. Example: [a,b,c,d,e] with positions 1 and 3 moves c to index 1 and e to index 2, then
// resizes to 3, giving [a,c,e].
void removeAtPositions(QStringList& list, const std::vector<PositionedLine>& lines) {
    if (lines.empty()) {
        return;
    }
    if (lines.back().position >= list.size()) {
        indexOutOfBounds(lines.back().position);
    }
    // One pass from the first position: each kept entry moves down once.
    auto next = lines.begin();
    qsizetype kept = next->position;
    for (qsizetype i = kept; i < list.size(); ++i) {
        if (next != lines.end() && next->position == i) {
            ++next;
        } else {
            list[kept++].swap(list[i]);
        }
    }
    list.resize(kept);
}

void insertAtPositions(QStringList& list, const std::vector<PositionedLine>& lines) {
    if (lines.empty()) {
        return;
    }
    // Inserting from the lowest position up puts each line exactly at its position, provided that
    // position is no further than the end of the list at the time of its insertion.
    for (size_t k = 0; k < lines.size(); ++k) {
        // By the k-th line, k lines are already in place, so its position may reach size + k.
        // Example: [a,c] with (1,b) and (3,d) checks 1 <= 2 and 3 <= 3.
        if (lines[k].position > list.size() + qsizetype(k)) {
            indexOutOfBounds(lines[k].position);
        }
    }
    QStringList merged;
    merged.reserve(list.size() + qsizetype(lines.size()));
    auto next = lines.begin();
    for (QString& entry : list) {
        // A line whose position equals the merged size so far goes in before the next original
        // entry. With the example above: a, then b at 1, then c.
        for (; next != lines.end() && next->position == merged.size(); ++next) {
            merged.append(next->line);
        }
        merged.append(std::move(entry));
    }
    // Lines left over sit at or past the old end, here d at 3.
    for (; next != lines.end(); ++next) {
        merged.append(next->line);
    }
    list = std::move(merged);
}

} // namespace zentavo
