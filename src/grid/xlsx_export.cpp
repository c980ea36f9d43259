// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/xlsx_export.h"

#include "grid/number_text.h"
#include "grid/xlsx_document.h"
#include "platform/date_time_text.h"
#include "platform/day_serial.h"

#include <cmath>

namespace zentavo {

namespace {

// Pixel width given to every data column; ColumnCharWidth turns it into 12 characters.
constexpr int kColumnPixels = 88;
// Fill colour applied to every title cell.
constexpr quint32 kTitleFill = 0xD6D6D6;
constexpr quint32 kWhite = 0xFFFFFF;

TXlsxFontStyle fontStyle(const TExportFont& font) {
    TXlsxFontStyle style;
    style.Name = font.Name;
    style.Size = font.Size;
    style.Bold = font.Bold;
    style.Italic = font.Italic;
    style.Underline = font.Underline;
    style.Strikeout = font.StrikeOut;
    style.Color = font.Color;
    return style;
}

// Only right-justified and centred text keep their own alignment; any other value becomes left.
TXlsxHorzAlignment horizontal(TExportAlignment alignment) {
    switch (alignment) {
    case taRightJustify:
        return xhaRight;
    case taCenter:
        return xhaCenter;
    default:
        return xhaLeft;
    }
}

} // namespace

TKTExport2Xlsx::TKTExport2Xlsx() {
    UseBaseStream = false;
}

TKTExport2Xlsx::~TKTExport2Xlsx() = default;

// 88 pixels scale to 79.2, which rounds to 79; (79 - 12) / 6 + 0.67 is about 11.84, which rounds
// to 12.
int TKTExport2Xlsx::ColumnCharWidth(int pixels) {
    // Rounding halves to even, as the column widths were always computed.
    const double c = std::nearbyint(pixels * 0.9);
    // A scaled width below 13 gives 1: 13 pixels scale to 11.7, which rounds to 12.
    return int(c < 13 ? std::nearbyint(0.67) : std::nearbyint((c - 12) / 6 + 0.67));
}

QString TKTExport2Xlsx::DateTimeMask(const QLocale& locale) {
    // Spreadsheet masks write the month with a small "m".
    QString mask = platform::localeShortDateFormat(locale);
    mask.replace(u'M', u'm');
    // A short date of "dd.MM.yyyy" becomes "dd.mm.yyyy hh:mm:ss"; the time part is always 24-hour
    // with seconds, whatever the locale.
    return mask + QLatin1String(" hh:mm:ss");
}

void TKTExport2Xlsx::BeginExport() {
    SetDecimalSeparator(u'.');
    m_sheetRows = 0;
    // The mask is built once from the default locale and shared by every date-time cell of the
    // export.
    m_dateTimeMask = DateTimeMask(QLocale());
}

void TKTExport2Xlsx::EndExport() {
    // After WriteFooter this does nothing, because the pointer is already empty; otherwise it
    // drops an unfinished document.
    m_document.reset();
}

void TKTExport2Xlsx::WriteHeader() {
    // Every other writer method dereferences m_document, so this must run before them.
    m_document = std::make_unique<TktXlsxDocument>();
    m_document->FileName = ExportFileName();
    m_document->TempFolder = TempFolder;
    m_document->UseSharedStrings = true;
    m_document->MemoryStreamFlushSize = MemoryStreamFlushSize;
    m_document->UseRawData = UseRawData;
    m_document->AutoFilterAll = AutoFilterAll;
    m_document->WriteHeader();
    OpenSheet();
}

void TKTExport2Xlsx::OpenSheet() {
    // Sheet names follow the sheet count: Sheet1, Sheet2 and so on.
    m_document->AddSheet(u"Sheet" + QString::number(m_document->Sheets().size() + 1), 9, false,
                         0.5f, 0.5f, 0.5f, 0.5f);
    const int width = ColumnCharWidth(kColumnPixels);
    const int columns = int(Mappings().size());
    // There is one block of mapped columns per record placed side by side: 3 mappings and DestCols
    // 2 give indexes 1 to 6, and DestCols of 1 or less gives one block.
    for (int repeat = 0; repeat < std::max(1, DestCols); ++repeat) {
        for (int n = 1; n <= columns; ++n) {
            const int index = repeat * columns + n;
            m_document->AddColSetting({index, index, double(width), double(width), true});
        }
    }
}

void TKTExport2Xlsx::WriteTitle() {
    ++m_sheetRows;
    m_document->AddRow(0, false);
    const int style = m_document->AddStyle(
        true, true, false, false, fontStyle(MenuFont), TXlsxFillStyle{kTitleFill},
        TktXlsxDocument::DefaultBorderStyle(), TktXlsxDocument::DefaultNumberStyle(),
        TXlsxCellAlignment{xhaLeft, xvaCenter, 0, false});
    for (int repeat = 0; repeat < std::max(1, DestCols); ++repeat) {
        for (const TFieldMapping& mapping : Mappings())
            m_document->AddColData(mapping.TargetName, xdtText, style);
    }
}

void TKTExport2Xlsx::OpenRow() {
    // With DestCols above 1, several records share a row and only every DestCols-th record opens
    // one: with 3, records 0, 3 and 6 do.
    if (DestCols > 1 && RowsExported % DestCols != 0)
        return;
    ++m_sheetRows;
    // On overflow the counter restarts, an optional title row counts itself, and the next
    // increment counts the row being opened.
    if (m_sheetRows > m_sheetRowCount) {
        m_sheetRows = 0;
        OpenSheet();
        if (NeedTitle)
            WriteTitle();
        ++m_sheetRows;
    }
    m_document->AddRow(0, false);
}

int TKTExport2Xlsx::CellStyle(const TExportCellParams& params, bool dateTime) {
    // Only a background other than white gets a fill; date-time cells also take the locale mask as
    // their number format.
    const bool fill = params.BackgroundColor != kWhite;
    TxlsxNumberStyle number = TktXlsxDocument::DefaultNumberStyle();
    if (dateTime)
        number.Mask = m_dateTimeMask;
    return m_document->AddStyle(
        true, fill, false, dateTime, fontStyle(params.Font), TXlsxFillStyle{params.BackgroundColor},
        TktXlsxDocument::DefaultBorderStyle(), number,
        TXlsxCellAlignment{horizontal(params.Alignment), xvaCenter, 0, false});
}

void TKTExport2Xlsx::WriteCell(int, const TExportCellParams& params) {
    TxlsxDataType type = xdtText;
    QString value = params.Text;
    bool dateTime = false;
    // Integer text that does not parse as a 64-bit number, float text that parsePlainNumber
    // rejects, and a null date-time all become empty cells; other date-times become day serial
    // numbers, and unlisted types stay text.
    switch (params.DataType) {
    case ftInteger: {
        type = xdtInt;
        bool ok = false;
        value.toLongLong(&ok);
        if (!ok)
            value.clear();
        break;
    }
    case ftFloat:
        type = xdtFloat;
        if (!parsePlainNumber(value))
            value.clear();
        break;
    case ftDateTime:
        type = xdtFloat;
        dateTime = true;
        value = params.IsNull
                    ? QString()
                    : formatGeneralFloat(platform::toDaySerial(params.Value.toDateTime()));
        break;
    case ftString:
        break;
    }
    m_document->AddColData(value, type, CellStyle(params, dateTime));
}

void TKTExport2Xlsx::WriteFooter() {
    m_document->WriteFooter();
    m_document.reset();
}

} // namespace zentavo
