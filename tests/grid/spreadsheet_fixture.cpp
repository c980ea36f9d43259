// SPDX-License-Identifier: GPL-3.0-or-later
// Writes grids given as JSON through every export format a spreadsheet program reads, so that a
// real spreadsheet program can open the files. Usage: spreadsheet_fixture GRIDS.json OUTDIR
//
// GRIDS.json: {"file_list": [[caption...], [cell...], ...], "preview": [...], "actions": [...]}.
// Each grid is written to OUTDIR/<grid>-<format>.<extension>, the formats being text, csv, slk,
// html, xls and xlsx. Cells are read in the en_US locale, as the unit tests read them.
#include "grid/export_command.h"
#include "grid/export_error.h"
#include "grid/string_grid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <cstdio>

using namespace zentavo;

namespace {

struct Format {
    int Tag;
    const char* Name;
};

constexpr Format kFormats[] = {{eftText, "text"}, {eftCSV, "csv"}, {eftSYLK, "slk"},
                               {eftHTML, "html"}, {eftXLS, "xls"}, {eftXLSX, "xlsx"}};

bool gridKind(const QString& name, TExportGridKind& kind) {
    if (name == QLatin1String("file_list"))
        kind = egkFileList;
    else if (name == QLatin1String("preview"))
        kind = egkPreview;
    else if (name == QLatin1String("actions"))
        kind = egkActions;
    else
        return false;
    return true;
}

// The grid of rows of cell texts; the first row is the caption row.
void fillGrid(TktStringGrid& grid, const QJsonArray& rows) {
    int columns = 1;
    for (const QJsonValue& row : rows)
        columns = std::max(columns, int(row.toArray().size()));
    grid.SetColCount(columns);
    grid.SetRowCount(std::max(2, int(rows.size())));
    for (int row = 0; row < rows.size(); ++row) {
        QStringList texts;
        for (const QJsonValue& cell : rows[row].toArray())
            texts.append(cell.toString());
        grid.SetRows(row, texts);
    }
}

int fail(const QString& message) {
    std::fprintf(stderr, "spreadsheet_fixture: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (argc != 3)
        return fail(QStringLiteral("usage: spreadsheet_fixture GRIDS.json OUTDIR"));
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(input.fileName()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &error);
    if (!document.isObject())
        return fail(QStringLiteral("%1: %2").arg(input.fileName(), error.errorString()));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    const QJsonObject grids = document.object();
    for (auto it = grids.begin(); it != grids.end(); ++it) {
        TExportGridKind kind;
        if (!gridKind(it.key(), kind))
            return fail(QStringLiteral("unknown grid kind '%1'").arg(it.key()));
        TktStringGrid grid;
        fillGrid(grid, it.value().toArray());
        for (const Format& format : kFormats) {
            const QString name = QStringLiteral("%1-%2.%3")
                                     .arg(it.key(), QLatin1String(format.Name),
                                          exportFormatInfo(format.Tag).DefaultExt);
            try {
                exportGridToFile(grid, kind, format.Tag, out.filePath(name));
            } catch (const EktExportError& e) {
                return fail(QStringLiteral("%1: %2").arg(name, e.message()));
            }
        }
    }
    return 0;
}
