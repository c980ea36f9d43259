// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/number_text.h"
#include "grid/xlsx_parts.h"

namespace zentavo::xlsx {

// Drops everything above the low 24 bits and puts FF in front: 0x1A2B3C gives "FF1A2B3C".
QString colorText(quint32 rgb) {
    return u"FF" + QStringLiteral("%1").arg(rgb & 0xFFFFFF, 6, 16, QChar(u'0')).toUpper();
}

QString columnName(int column) {
    QString name;
    // Bijective base 26 with no zero digit: 28 takes 'B' from 27 % 26, then 'A' from the quotient
    // 1, giving "AB".
    while (column > 0) {
        const int digit = (column - 1) % 26;
        name.prepend(QChar(u'A' + digit));
        column = (column - 1) / 26;
    }
    return name;
}

QString cellReference(int column, int row) {
    return columnName(column + 1) + QString::number(row + 1);
}

QString numberText(double value) {
    return formatGeneralFloat(value, u'.');
}

} // namespace zentavo::xlsx
