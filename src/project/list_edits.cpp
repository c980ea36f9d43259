#include "project/list_edits.h"
#include "project/project_error.h"

#include <QHash>

#include <algorithm>

namespace zentavo {

namespace {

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
    QHash<QString, qsizetype> pending;
    pending.reserve(lines.size());
    for (const QString& line : lines) {
        ++pending[line.toCaseFolded()];
    }
    QStringList kept;
    kept.reserve(list.size());
    for (QString& entry : list) {
        const auto it = pending.find(entry.toCaseFolded());
        if (it != pending.end() && it.value() > 0) {
            --it.value();
        } else {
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
        const qlonglong position = eq > 0 ? entry.left(eq).toLongLong(&ok) : -1;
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
