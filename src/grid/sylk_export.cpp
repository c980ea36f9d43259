// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/sylk_export.h"

namespace zentavo {

QString sylkText(const QString& text) {
    static const QString kBreak = QStringLiteral("\x1B :");
    QString value = text;
    // The CR LF pair is replaced before single CR and LF, so that it becomes one break rather than
    // two.
    value.replace(QLatin1String("\r\n"), kBreak);
    value.replace(u'\r', kBreak);
    value.replace(u'\n', kBreak);
    // Fields of a record are separated by ';', as the records built in WriteCell and WriteTitle
    // show, so a ';' inside the text is doubled.
    value.replace(u';', QLatin1String(";;"));
    return u'"' + value + u'"';
}

TKTExport2Sylk::TKTExport2Sylk() {
    SetEncoding(QStringLiteral("ASCII"));
    IncludeBOM = false;
}

void TKTExport2Sylk::BeginExport() {
    m_col = 0;
    m_row = 0;
    // WriteCell writes numbers as their text, so they are given with '.' whatever the export was
    // set to.
    SetDecimalSeparator(u'.');
}

void TKTExport2Sylk::WriteHeader() {
    PutLine(QString(u"ID;P" + FileCreator));
}

void TKTExport2Sylk::WriteTitle() {
    for (int n = 1; n <= Mappings().size(); ++n) {
        QString name = Mappings()[n - 1].TargetName;
        name.replace(u';', QLatin1String(";;"));
        PutLine(QString(u"C;X" + QString::number(n) + u';' +
                        (n == 1 ? QStringLiteral("Y1;") : QString()) + u"K\"" + name + u'"'));
    }
}

void TKTExport2Sylk::OpenRow() {
    m_col = 0;
    // Record rows are 1-based and the title takes row 1 when NeedTitle is set: with a title and 4
    // rows already exported, the next row is 6.
    m_row = (NeedTitle ? 1 : 0) + RowsExported + 1;
}

void TKTExport2Sylk::WriteCell(int mappingIndex, const TExportCellParams& params) {
    if (Mappings()[mappingIndex].TargetName.isEmpty())
        return;
    ++m_col;
    const QString row = QString::number(m_row);
    if (params.IsNull) {
        // Only the first column's record carries the Y row number, so a null first cell still
        // writes an empty text; other null cells write nothing.
        if (m_col == 1)
            PutLine(QString(u"C;X1;Y" + row + u";K\"\""));
        return;
    }
    const bool numeric = params.DataType == ftInteger || params.DataType == ftFloat;
    PutLine(QString(u"C;X" + QString::number(m_col) + u';' +
                    (m_col == 1 ? QString(u'Y' + row + u';') : QString()) + u'K' +
                    (numeric ? params.Text : sylkText(params.Text))));
}

void TKTExport2Sylk::WriteFooter() {
    PutLine(u"E");
}

} // namespace zentavo
