// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/export_command.h"

#include "grid/export_error.h"
#include "grid/html_export.h"
#include "grid/string_grid.h"
#include "grid/sylk_export.h"
#include "grid/text_export.h"
#include "grid/xls_export.h"
#include "grid/xlsx_export.h"
#include "grid/xml_packet.h"

#include <QFileInfo>
#include <memory>

namespace zentavo {

// Each tag maps to an extension without its dot and a filter written as "description|patterns";
// eftText and any unknown tag fall to the default case and get "txt".
TExportFormatInfo exportFormatInfo(int tag) {
    switch (tag) {
    case eftHTML:
        return {"html", "HTML documents (*.htm, *.html)|*.htm;*.html"};
    case eftXML:
        return {"xml", "XML documents (*.xml)|*.xml"};
    case eftSYLK:
        return {"slk", "SYLK files (*.slk)|*.slk"};
    case eftCSV:
        return {"csv", "CSV files (*.csv)|*.csv"};
    case eftXLSX:
        return {"xlsx", "XLSX files (*.xlsx)|*.xlsx"};
    case eftXLS:
        return {"xls", "XLS files (*.xls)|*.xls"};
    default:
        return {"txt", "Text files (*.txt)|*.txt"};
    }
}

QString suggestedExportName(bool sourceList, const QString& projectFileName) {
    if (!sourceList)
        return QStringLiteral("Files");
    const QString base = projectFileName.isEmpty() ? QStringLiteral("New project")
                                                   : QFileInfo(projectFileName).completeBaseName();
    return base + QLatin1String(" Files");
}

namespace {

// Sets up the writer for a tag. HTML gets a title and UTF-8, and CSV is the text writer with a
// comma separator. The plain text writer keeps its own defaults. eftXML is handled by
// exportGridToFile before this is called, so it never reaches the switch.
std::unique_ptr<TKTExport> createWriter(int tag) {
    switch (tag) {
    case eftHTML: {
        auto writer = std::make_unique<TKTExport2HTML>();
        writer->Title = QStringLiteral("Files");
        writer->SetEncoding(QStringLiteral("UTF-8"));
        return writer;
    }
    case eftSYLK: {
        auto writer = std::make_unique<TKTExport2Sylk>();
        writer->FileCreator = QStringLiteral("ZENTAVO");
        return writer;
    }
    case eftCSV: {
        auto writer = std::make_unique<TKTExport2Text>();
        writer->SetSeparator(QStringLiteral(","));
        return writer;
    }
    case eftXLSX:
        return std::make_unique<TKTExport2Xlsx>();
    case eftXLS:
        return std::make_unique<TKTExport2XLS>();
    default:
        return std::make_unique<TKTExport2Text>();
    }
}

} // namespace

void exportGridToFile(const TktStringGrid& grid, TExportGridKind kind, int tag,
                      const QString& fileName, const TExportFont& menuFont) {
    // A cell that does not read as its column's type throws here, before any file is opened.
    const TExportTable table = buildExportTable(grid, kind);
    // XML skips the writer lifecycle entirely, so MenuFont and the export mode do not apply to it.
    if (tag == eftXML) {
        saveTableAsXmlPacket(table, fileName);
        return;
    }
    const std::unique_ptr<TKTExport> writer = createWriter(tag);
    writer->MenuFont = menuFont;
    // The writer keeps only a pointer to this local table; the writer is declared after it, so it
    // is destroyed first.
    writer->SrcDataset = &table;
    // No mappings were set, so this builds one per table column before the export starts.
    writer->CheckMappings();
    // The default emCreateInsert would refuse an existing file with ExpErr-00001; the save dialog
    // has already settled whether to replace it.
    writer->ExportMode = emReplaceInsert;
    writer->ExportToFile(fileName);
    // Some failures come back in ExportResult rather than as an exception, so they are raised here
    // as the same error type callers already catch.
    if (writer->ExportResult.Fail)
        throw EktExportError(writer->ExportResult.ErrorMessage);
}

} // namespace zentavo
