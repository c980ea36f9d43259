// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/xlsx_document.h"

#include "grid/export_error.h"
#include "grid/xlsx_parts.h"
#include "grid/xlsx_xml_writer.h"
#include "grid/zip_folder.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zentavo {

namespace {

QString temporaryRoot() {
    // TMP, then TEMP, count only when they name an existing folder; otherwise the system temporary
    // folder is used, and as a last resort the program's own folder.
    for (const char* name : {"TMP", "TEMP"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty() && QFileInfo(value).isDir())
            return value;
    }
    const QString system = QDir::tempPath();
    if (QFileInfo(system).isDir())
        return system;
    return QCoreApplication::applicationDirPath();
}

QString typeCode(TxlsxDataType type, bool sharedStrings) {
    switch (type) {
    case xdtText:
        // Text goes to the shared table only when it is switched on; types without a code return
        // empty, and the cell then gets no t attribute.
        return sharedStrings ? QStringLiteral("s") : QStringLiteral("inlineStr");
    case xdtInlineText:
        return QStringLiteral("inlineStr");
    case xdtInt:
    case xdtFloat:
        return QStringLiteral("n");
    case xdtBoolean:
        return QStringLiteral("b");
    case xdtDate:
        return QStringLiteral("d");
    default:
        return {};
    }
}

bool sameFont(const TXlsxFontStyle& a, const TXlsxFontStyle& b) {
    // Font names match regardless of case; every other property must be exactly equal.
    return a.Name.compare(b.Name, Qt::CaseInsensitive) == 0 && a.Size == b.Size &&
           a.Bold == b.Bold && a.Italic == b.Italic && a.Underline == b.Underline &&
           a.Strikeout == b.Strikeout && a.Color == b.Color;
}

template <typename List, typename Item, typename Equal>
int findOrAppend(List& list, const Item& item, Equal equal) {
    // A linear search returning the position of the first equal entry, or else the position of the
    // item appended at the end.
    for (int i = 0; i < list.size(); ++i) {
        if (equal(list[i], item))
            return i;
    }
    list.append(item);
    return int(list.size() - 1);
}

} // namespace

QString nextXlsxWorkingFolder() {
    const QString root = temporaryRoot();
    for (int n = 0;; ++n) {
        const QString folder =
            platform::joinPath(root, QStringLiteral("_ktxlsx") + QString::number(n));
        if (!QFileInfo::exists(folder))
            return folder;
    }
}

TktXlsxDocument::TktXlsxDocument() {
    Application = QCoreApplication::applicationName();
    if (Application.isEmpty())
        Application = QStringLiteral("Zentavo Pro");
}

TktXlsxDocument::~TktXlsxDocument() {
    // The row file is closed before the folder is removed; a TempFolder given by the caller is
    // never removed.
    m_rowFile.reset();
    if (m_deleteFolder && !m_folder.isEmpty())
        QDir(m_folder).removeRecursively();
}

QString TktXlsxDocument::PartPath(const QString& relative) const {
    return platform::joinPath(m_folder, relative);
}

void TktXlsxDocument::WriteHeader() {
    m_folder = TempFolder;
    if (m_folder.isEmpty()) {
        m_folder = nextXlsxWorkingFolder();
        // The destructor removes the folder only when this call created it.
        m_deleteFolder = QDir().mkpath(m_folder);
    }
    for (const char* sub : {"_rels", "docProps", "xl/worksheets", "xl/_rels"}) {
        if (!QDir().mkpath(PartPath(QLatin1String(sub))))
            throw EktExportError(
                QStringLiteral("Cannot create folder \"%1\".").arg(PartPath(QLatin1String(sub))));
    }
    xlsx::writeRootRelationshipsPart(PartPath(QStringLiteral("_rels/.rels")));
    m_package.Created = QDateTime::currentDateTime();
    m_package.UseSharedStrings = UseSharedStrings;
}

void TktXlsxDocument::AddSheet(const QString& SheetName, int PaperSize, bool IsLandscape,
                               float LeftMargin, float RightMargin, float TopMargin,
                               float BottomMargin) {
    if (m_sheetOpen)
        CloseSheet();
    const int number = int(m_package.Sheets.size()) + 1;
    // Row and column start at -1, so the first AddRow and AddColData of a sheet give 0.
    m_row = -1;
    m_col = -1;
    m_minRow = m_maxRow = m_minCol = m_maxCol = -1;
    // Rows go to a temporary "_sheet<N>" file; CloseSheet writes "sheet<N>.xml" with its path and
    // then deletes it.
    m_rowFilePath = PartPath(u"xl/worksheets/_sheet" + QString::number(number) + u".xml");
    m_rowFile = std::make_unique<TXlsxXmlWriter>(m_rowFilePath, false);
    m_package.Sheets.append(
        {SheetName, PaperSize, IsLandscape, LeftMargin, RightMargin, TopMargin, BottomMargin});
    m_rowBuffer.clear();
    m_sheetOpen = true;
}

void TktXlsxDocument::AddColSetting(const TXlsxColSetting& setting) {
    m_cols.append(setting);
}

int TktXlsxDocument::AddRow(int Height, bool CustomHeight) {
    FinishRow();
    ++m_row;
    m_col = -1;
    // Heights below 1 become 1; MaxHeight starts at the same value and can be raised by
    // AddColData.
    const int height = Height < 1 ? 1 : Height;
    m_current = TXlsxRow{m_row, height, height, CustomHeight, {}};
    m_minRow = 0;
    m_maxRow = m_row;
    return m_row;
}

int TktXlsxDocument::AddColData(const QString& DataVal, TxlsxDataType DataType, int StyleIndex,
                                int RowHeight) {
    // A cell without a row starts one with height 0, which AddRow turns into 1.
    if (!m_current)
        AddRow(0, false);
    // The column advances even for a cell that is not written, so later cells keep their places.
    ++m_col;
    if (!DataVal.isEmpty() || StyleIndex > 0) {
        QString cell = u"<c r=\"" + xlsx::cellReference(m_col, m_row) + u'"';
        if (StyleIndex > 0)
            cell += u" s=\"" + QString::number(StyleIndex) + u'"';
        const QString code = typeCode(DataType, UseSharedStrings);
        if (!code.isEmpty())
            cell += u" t=\"" + code + u'"';
        cell += u'>';
        // Unless UseRawData is set the text is escaped, and the shared-string table is keyed by
        // that escaped form.
        const QString value = UseRawData ? DataVal : escapeXlsxText(DataVal);
        if (DataType == xdtText && UseSharedStrings) {
            // Each distinct value is stored once with its index while SharedStringReferences
            // counts every use: two cells of "x" give one entry and 2 references.
            auto found = m_package.SharedStringIndex.constFind(value);
            int index = 0;
            if (found == m_package.SharedStringIndex.cend()) {
                index = int(m_package.SharedStrings.size());
                m_package.SharedStrings.append(value);
                m_package.SharedStringIndex.insert(value, index);
            } else {
                index = found.value();
            }
            ++m_package.SharedStringReferences;
            cell += u"<v>" + QString::number(index) + u"</v>";
        } else if (DataType == xdtText || DataType == xdtInlineText) {
            cell += u"<is><t>" + value + u"</t></is>";
        } else {
            cell += u"<v>" + value + u"</v>";
        }
        m_current->Data += cell + u"</c>";
    }
    // A RowHeight larger than the row's height raises it when FinishRow writes the row.
    m_current->MaxHeight = std::max(m_current->MaxHeight, RowHeight);
    m_minCol = 0;
    m_maxCol = m_col;
    return m_col;
}

int TktXlsxDocument::AddStyle(bool UseFont, bool UseFill, bool UseBorder, bool UseNumberFormat,
                              const TXlsxFontStyle& FontStyle, const TXlsxFillStyle& FillStyle,
                              const TXlsxBorderStyle& BorderStyle,
                              const TxlsxNumberStyle& NumberStyle,
                              const TXlsxCellAlignment& Alignment) {
    TXlsxStyle style;
    style.Alignment = Alignment;
    if (UseFont)
        style.FontIndex = findOrAppend(m_package.Fonts, FontStyle, sameFont) + 1;
    if (UseFill)
        style.FillIndex = findOrAppend(m_package.Fills, FillStyle, std::equal_to<>()) + 2;
    if (UseBorder)
        style.BorderIndex = findOrAppend(m_package.Borders, BorderStyle, std::equal_to<>()) + 1;
    if (UseNumberFormat) {
        // A predefined format ID is used as it is; otherwise each distinct mask gets an index from
        // 164 on, so the second mask is 165.
        if (NumberStyle.PredefinedID != 0)
            style.NumberFormatIndex = NumberStyle.PredefinedID;
        else
            style.NumberFormatIndex =
                findOrAppend(m_package.NumberFormats, NumberStyle.Mask, std::equal_to<>()) + 164;
    }
    // Style 0 stays the default: the first distinct combination returns 1, and the same parts
    // asked for again return the same index.
    return findOrAppend(m_package.Styles, style, std::equal_to<>()) + 1;
}

void TktXlsxDocument::FinishRow() {
    if (!m_current)
        return;
    TXlsxRow& row = *m_current;
    // A cell taller than the row turns the row's height into a custom one.
    if (row.MaxHeight > row.Height) {
        row.Height = row.MaxHeight;
        row.CustomHeight = true;
    }
    // The row attribute is the zero-based row index plus 1.
    QString markup = u"<row r=\"" + QString::number(row.r + 1) + u'"';
    if (row.CustomHeight)
        markup += QLatin1String(" customHeight=\"1\"");
    if (row.Height > 0)
        markup += u" ht=\"" + QString::number(row.Height) + u'"';
    markup += u'>' + row.Data + u"</row>";
    m_rowBuffer += markup.toUtf8();
    m_current.reset();
    // Without the memory stream every row is written at once; with it, rows wait until the buffer
    // reaches MemoryStreamFlushSize bytes.
    FlushRows(!UseMemoryStream);
}

void TktXlsxDocument::FlushRows(bool always) {
    // An empty buffer is never written; below the threshold only a call with always set writes it.
    if (m_rowBuffer.isEmpty() || (!always && m_rowBuffer.size() < MemoryStreamFlushSize))
        return;
    m_rowFile->bytes(m_rowBuffer);
    m_rowBuffer.clear();
}

void TktXlsxDocument::CloseSheet() {
    FinishRow();
    FlushRows(true);
    m_rowFile->close();
    m_rowFile.reset();
    xlsx::TXlsxSheetPart part;
    part.Sheet = m_package.Sheets.last();
    part.Number = int(m_package.Sheets.size());
    // A sheet without a row or column gets dimension A1; one cell gives a single reference,
    // otherwise a range from the first to the last cell.
    if (m_maxRow < 0 || m_maxCol < 0) {
        part.Dimension = QStringLiteral("A1");
    } else {
        const QString first = xlsx::cellReference(m_minCol, m_minRow);
        const QString last = xlsx::cellReference(m_maxCol, m_maxRow);
        part.Dimension = first == last ? first : first + u':' + last;
    }
    // Column settings collected since the last close belong to this sheet and are cleared for the
    // next one.
    part.Cols = m_cols;
    m_cols.clear();
    part.RowFile = m_rowFilePath;
    part.AutoFilterAll = AutoFilterAll;
    part.ColumnCount = m_maxCol + 1;
    xlsx::writeWorksheetPart(
        PartPath(u"xl/worksheets/sheet" + QString::number(part.Number) + u".xml"), part);
    // The row file is removed only after the worksheet part given its path has been written.
    QFile::remove(m_rowFilePath);
    m_sheetOpen = false;
}

void TktXlsxDocument::WriteFooter() {
    if (m_sheetOpen)
        CloseSheet();
    m_package.Creator = Creator;
    m_package.LastModifiedBy = LastModifiedBy;
    m_package.Company = Company;
    m_package.Application = Application;
    m_package.AppVersion = AppVersion;
    // TargetFolder is the absolute folder of FileName with a trailing delimiter.
    m_package.TargetFolder = platform::includeTrailingDelimiter(QFileInfo(FileName).absolutePath());
    xlsx::writeStylesPart(PartPath(QStringLiteral("xl/styles.xml")), m_package);
    xlsx::writeWorkbookPart(PartPath(QStringLiteral("xl/workbook.xml")), m_package);
    xlsx::writeWorkbookRelationshipsPart(PartPath(QStringLiteral("xl/_rels/workbook.xml.rels")),
                                         m_package);
    xlsx::writeAppPropertiesPart(PartPath(QStringLiteral("docProps/app.xml")), m_package);
    xlsx::writeContentTypesPart(PartPath(QStringLiteral("[Content_Types].xml")), m_package);
    // The shared-string part is written only when shared strings are switched on.
    if (UseSharedStrings)
        xlsx::writeSharedStringsPart(PartPath(QStringLiteral("xl/sharedStrings.xml")), m_package);
    // Modified is stamped just before the core properties, the last part written ahead of packing.
    m_package.Modified = QDateTime::currentDateTime();
    xlsx::writeCorePropertiesPart(PartPath(QStringLiteral("docProps/core.xml")), m_package);
    zipFolder(m_folder, FileName);
}

} // namespace zentavo
