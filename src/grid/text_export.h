// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/export_base.h"

// Delimited text: the "Text" export with a tab, the "CSV" export with a comma.
namespace zentavo {

class TKTExport2Text : public TKTExport {
public:
    TKTExport2Text();

    // Only the first character is written. The empty separator switches FixedFormat on, any
    // other switches it off.
    QString Separator() const { return m_separator; }
    void SetSeparator(const QString& separator);
    // Fixed-width columns (each field as wide as its size, others 20) instead of a separator;
    // switching it off restores a tab when the separator is empty.
    bool FixedFormat() const { return m_fixedFormat; }
    void SetFixedFormat(bool fixed);
    // Only the first character is used; quoting all fields with an empty one sets "\"".
    QString QuoteChar = QStringLiteral("\"");
    bool QuoteAllFields() const { return m_quoteAllFields; }
    void SetQuoteAllFields(bool quoteAll);
    bool TrailingSeparator = false;

    QString GetDescription() const override { return QStringLiteral("Text"); }

protected:
    void BeginExport() override;
    void WriteHeader() override;
    void WriteTitle() override;
    void OpenRow() override;
    void WriteCell(int mappingIndex, const TExportCellParams& params) override;
    void WriteFooter() override;

private:
    void RowStart();
    void CellStart();
    QString Quoted(const QString& value) const;
    int FixedWidth(int mappingIndex) const;

    QString m_separator = QStringLiteral("\t");
    bool m_fixedFormat = false;
    bool m_quoteAllFields = false;
    bool m_firstRow = true;
    bool m_firstCell = true;
};

} // namespace zentavo
