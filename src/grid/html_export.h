// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/export_base.h"

// A stand-alone HTML 5 page with one table and inline styles from the menu font.
namespace zentavo {

class TKTExport2HTML : public TKTExport {
public:
    QString Title;
    // The cell text without escaping or font markup.
    bool UseRawData = false;

    QString GetDescription() const override { return QStringLiteral("HTML"); }

protected:
    void BeginExport() override;
    void WriteHeader() override;
    void WriteTitle() override;
    void OpenRow() override;
    void CloseRow() override;
    void WriteCell(int mappingIndex, const TExportCellParams& params) override;
    void WriteFooter() override;

private:
    bool m_rowOpened = false;
    int m_rowsInOpenRow = 0;
};

// The text escaped ("<", ">", "&", "\""), its line breaks as "<br>" (a lone CR stays), "&nbsp;"
// for nothing, in a span styled with the font (colour, size above 13 points, family) and wrapped
// in the tags of its styles.
QString htmlFontMarkup(const QString& text, const TExportFont& font);

} // namespace zentavo
