// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/text_export.h"

namespace zentavo {

TKTExport2Text::TKTExport2Text() {
    SetEncoding(QStringLiteral("ANSI"));
}

void TKTExport2Text::SetSeparator(const QString& separator) {
    m_separator = separator;
    m_fixedFormat = separator.isEmpty();
}

void TKTExport2Text::SetFixedFormat(bool fixed) {
    m_fixedFormat = fixed;
    if (fixed)
        m_separator.clear();
    else if (m_separator.isEmpty())
        m_separator = QStringLiteral("\t");
}

void TKTExport2Text::SetQuoteAllFields(bool quoteAll) {
    m_quoteAllFields = quoteAll;
    if (quoteAll && QuoteChar.isEmpty())
        QuoteChar = QStringLiteral("\"");
}

void TKTExport2Text::BeginExport() {
    m_firstRow = true;
    // A comma-separated file would need quotes around every number with a decimal comma.
    if (m_separator == u",")
        SetDecimalSeparator(u'.');
}

void TKTExport2Text::WriteHeader() {
    WriteByteOrderMark();
}

void TKTExport2Text::RowStart() {
    // A line terminator is written before every row but the first, so the last line is closed only
    // by WriteFooter.
    if (m_firstRow) {
        m_firstRow = false;
    } else {
        // The trailing separator goes at the end of the finished line, just ahead of its
        // terminator.
        if (TrailingSeparator && !m_separator.isEmpty())
            Write(QStringView(m_separator).left(1));
        Write(LineTerminator);
    }
    m_firstCell = true;
}

void TKTExport2Text::CellStart() {
    if (m_firstCell)
        m_firstCell = false;
    else if (!m_separator.isEmpty())
        Write(QStringView(m_separator).left(1));
}

int TKTExport2Text::FixedWidth(int mappingIndex) const {
    const TFieldMapping& mapping = Mappings()[mappingIndex];
    const int size = SrcDataset->Fields()[mapping.FieldIndex].Size;
    return size > 0 ? size : 20;
}

void TKTExport2Text::WriteTitle() {
    RowStart();
    for (int i = 0; i < Mappings().size(); ++i) {
        CellStart();
        const QString& name = Mappings()[i].TargetName;
        // leftJustified with truncation pads or cuts to exactly the width: with width 5, "abcdefg"
        // becomes "abcde".
        Write(m_fixedFormat ? name.leftJustified(FixedWidth(i), u' ', true) : name);
    }
}

void TKTExport2Text::OpenRow() {
    // With DestCols above 1 several records share a line: with 3, records 0, 3 and 6 start new
    // lines.
    if (DestCols <= 1 || RowsExported % DestCols == 0)
        RowStart();
}

QString TKTExport2Text::Quoted(const QString& value) const {
    // Fixed-width output, an empty quote character, or a single column with one record a line is
    // left unquoted.
    if (m_fixedFormat || QuoteChar.isEmpty() || (Mappings().size() == 1 && DestCols == 1))
        return value;
    const QString quote = QuoteChar.left(1);
    // Quoting is needed when forced or when the value holds the separator's first character, the
    // quote, a tab, CR or LF; inner quotes are doubled, so a"b becomes "a""b".
    const bool needed = m_quoteAllFields ||
                        (!m_separator.isEmpty() && value.contains(m_separator[0])) ||
                        value.contains(quote) || value.contains(u'\t') || value.contains(u'\n') ||
                        value.contains(u'\r');
    if (!needed)
        return value;
    QString doubled = value;
    doubled.replace(quote, quote + quote);
    return quote + doubled + quote;
}

void TKTExport2Text::WriteCell(int mappingIndex, const TExportCellParams& params) {
    if (Mappings()[mappingIndex].TargetName.isEmpty())
        return;
    CellStart();
    if (m_fixedFormat)
        Write(params.Text.leftJustified(FixedWidth(mappingIndex), u' ', true));
    else
        Write(Quoted(params.Text));
}

void TKTExport2Text::WriteFooter() {
    // Closes the last line opened by RowStart; with no rows exported, even after a title, nothing
    // is added.
    if (RowsExported > 0)
        Write(LineTerminator);
}

} // namespace zentavo
