// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/sort_items.h"

#include <QStringList>

namespace zentavo {

// Each item splits at its first blank. " ;3 desc; 0" gives column 3 descending and then column 0
// ascending. A word such as "asc" or "down" means ascending, and the direction word is never
// checked further. One bad column rejects the whole text, even after good items.
std::optional<TktGridSortItems> parseSortItems(const QString& columns, QString* error) {
    TktGridSortItems items;
    const QStringList parts = columns.split(u';');
    for (const QString& part : parts) {
        const QString item = part.trimmed();
        if (item.isEmpty())
            continue;
        const qsizetype blank = item.indexOf(u' ');
        const QString column = blank < 0 ? item : item.left(blank);
        const QString word = blank < 0 ? QString() : item.mid(blank + 1).trimmed().toLower();
        bool ok = false;
        const int col = column.toInt(&ok);
        if (!ok || col < 0) {
            if (error)
                *error = QStringLiteral("'%1' is not a valid integer value").arg(column);
            return std::nullopt;
        }
        items.append({col, word.startsWith(QLatin1String("desc")) ? sdDescending : sdAscending});
    }
    return items;
}

// Ascending keys are written without a word, which parseSortItems reads back as ascending.
QString sortItemsText(const TktGridSortItems& items) {
    QStringList parts;
    for (const TktGridSortItem& item : items)
        parts.append(item.SortDirection == sdDescending ? QString::number(item.Col) + " desc"
                                                        : QString::number(item.Col));
    return parts.join(u';');
}

// With keys {2 asc, 5 desc}, a click on 5 without shift gives {5 asc}. With shift, the same click
// gives {2 asc, 5 asc}, and a shift click on 7 gives {2 asc, 5 desc, 7 asc} with appended set.
// Only the first key with the column is found and changed.
TktGridSortItems captionClickKeys(const TktGridSortItems& keys, qint32 col, bool shift,
                                  bool* appended) {
    if (appended)
        *appended = false;
    qsizetype at = -1;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i].Col == col) {
            at = i;
            break;
        }
    }
    // Only the column's own direction counts: unsorted -> ascending -> descending -> ascending.
    const TSortDirection direction =
        at >= 0 && keys[at].SortDirection == sdAscending ? sdDescending : sdAscending;
    // Without shift every other key is dropped, even when col was already a key.
    if (!shift || keys.isEmpty())
        return {{col, direction}};
    TktGridSortItems result = keys;
    if (at < 0) {
        result.append({col, sdAscending});
        if (appended)
            *appended = true;
    } else {
        result[at].SortDirection = direction;
    }
    return result;
}

} // namespace zentavo
