// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/list_export.h"

#include "grid/export_command.h"
#include "grid/string_grid.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

namespace zentavo::ui {

QList<TExportMenuItem> exportMenuItems() {
    // Each text is kept as its source text, marked for translation in the "TGridPopupMenu"
    // context; Tag is the export format constant.
    return {
        {QLatin1String(QT_TRANSLATE_NOOP("TGridPopupMenu", "Text")), eftText,
         QStringLiteral(".txt")},
        {QLatin1String(QT_TRANSLATE_NOOP("TGridPopupMenu", "CSV")), eftCSV, QStringLiteral(".csv")},
        {QLatin1String(QT_TRANSLATE_NOOP("TGridPopupMenu", "XLS")), eftXLS, QStringLiteral(".xls")},
        {QLatin1String(QT_TRANSLATE_NOOP("TGridPopupMenu", "XLSX")), eftXLSX,
         QStringLiteral(".xlsx")},
        {QLatin1String(QT_TRANSLATE_NOOP("TGridPopupMenu", "SYLK")), eftSYLK,
         QStringLiteral(".slk")},
        {QLatin1String(QT_TRANSLATE_NOOP("TGridPopupMenu", "HTML")), eftHTML,
         QStringLiteral(".html")},
        {QLatin1String(QT_TRANSLATE_NOOP("TGridPopupMenu", "XML")), eftXML, QStringLiteral(".xml")},
    };
}

QString qtFileFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(u'|');
    QStringList filters;
    // The parts are read in pairs; a last description with no pattern part after it fails the i +
    // 1 test and is dropped, so "Text (*.txt)|*.txt|All" gives one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i).trimmed();
        const qsizetype open = description.lastIndexOf(u'(');
        // A trailing "(...)" is cut, so the listed patterns always come from the pattern part;
        // open > 0 keeps a description that is only "(...)".
        if (open > 0 && description.endsWith(u')'))
            description = description.left(open).trimmed();
        QStringList patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        // "*.*" names every file here, with or without a dot.
        patterns.replaceInStrings(QStringLiteral("*.*"), QStringLiteral("*"));
        // For example, "Logs (*.log)" with patterns "*.txt; *.log" becomes "Logs (*.txt *.log)".
        filters.append(description + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters.join(QStringLiteral(";;"));
}

std::unique_ptr<TktStringGrid> gridSnapshot(const TktStringGrid& grid,
                                            const QList<int>& hiddenColumns) {
    // Indexes are range-checked and deduplicated, so removeAt never gets an index twice or out of
    // range.
    QList<int> dropped;
    for (int col : hiddenColumns) {
        if (col >= 0 && col < grid.ColCount() && !dropped.contains(col))
            dropped.append(col);
    }
    // From the right, so that the indexes still to drop stay where they are.
    std::sort(dropped.begin(), dropped.end(), std::greater<>());
    // Example: 5 columns with hidden {3, 1, 3, 9} gives dropped {3, 1}, and the row a,b,c,d,e
    // becomes a,b,c,e and then a,c,e.
    const auto shown = [&dropped](QStringList cells) {
        for (int col : dropped)
            cells.removeAt(col);
        return cells;
    };
    // The copy keeps at least one column even when every column is hidden.
    auto copy = std::make_unique<TktStringGrid>(std::max(1, grid.ColCount() - int(dropped.size())));
    copy->SetRows(0, shown(grid.Rows(0)));
    std::vector<QStringList> rows;
    // Row 0 holds the captions, so the data rows are RowCount - 1.
    rows.reserve(size_t(grid.RowCount() - 1));
    for (int row = 1; row < grid.RowCount(); ++row)
        rows.push_back(dropped.isEmpty() ? grid.Rows(row) : shown(grid.Rows(row)));
    copy->SetDataRows(std::move(rows));
    return copy;
}

} // namespace zentavo::ui
