// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/export_base.h"

// The SYLK spreadsheet interchange format, one record a line, in 7-bit ASCII.
namespace zentavo {

class TKTExport2Sylk : public TKTExport {
public:
    TKTExport2Sylk();

    QString FileCreator = QStringLiteral("KTE");

    QString GetDescription() const override { return QStringLiteral("SYLK"); }

protected:
    void BeginExport() override;
    void WriteHeader() override;
    void WriteTitle() override;
    void OpenRow() override;
    void WriteCell(int mappingIndex, const TExportCellParams& params) override;
    void WriteFooter() override;

private:
    qint32 m_col = 0;
    qint32 m_row = 0;
};

// The SYLK form of a text value: CR LF, then CR, then LF each become ESC, blank, ":"; every ";"
// is doubled; the whole is put in quotes.
QString sylkText(const QString& text);

} // namespace zentavo
