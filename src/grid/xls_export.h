// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/export_base.h"

// A minimal BIFF worksheet stream: cell records between beginning and end of file.
namespace zentavo {

class TKTExport2XLS : public TKTExport {
public:
    TKTExport2XLS() { IncludeBOM = false; }

    QString GetDescription() const override { return QStringLiteral("Excel"); }

    // The most data rows a sheet holds (rows are 16-bit, row 0 being the title).
    static constexpr int kMaxDataRows = 65535;
    // The most text bytes of a label, so that its length word does not overflow.
    static constexpr int kMaxLabelBytes = 65527;

protected:
    void BeginExport() override;
    void WriteHeader() override;
    void WriteTitle() override;
    void OpenRow() override;
    void WriteCell(int mappingIndex, const TExportCellParams& params) override;
    void WriteFooter() override;

private:
    void WriteLabel(const QString& text);
    void Advance();

    quint16 m_row = 0;
    quint16 m_col = 0;
};

// The records as bytes, for the writer and its tests.
QByteArray xlsBeginOfFile();
QByteArray xlsEndOfFile();
// The label of Windows-1252 bytes (at most 65,527 are kept).
QByteArray xlsLabel(quint16 row, quint16 col, const QByteArray& text);
QByteArray xlsNumber(quint16 row, quint16 col, double value);
// An integer-flagged RK value: only for -536,870,912 .. 536,870,911.
QByteArray xlsInteger(quint16 row, quint16 col, qint32 value);
QByteArray xlsBlank(quint16 row, quint16 col);

} // namespace zentavo
