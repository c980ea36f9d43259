// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/action_columns.h"

namespace zentavo {

// Only the first colon splits, so "A:b:c" gives Type "A" and Parameters "b:c".
TActionColumns splitActionColumns(QStringView line) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {line.toString(), QString()};
    return {line.first(colon).toString(), line.sliced(colon + 1).toString()};
}

QString joinActionColumns(const TActionColumns& columns) {
    // Empty Parameters add no colon, so a line "A:" splits into ("A", "") but joins back as "A".
    if (columns.Parameters.isEmpty())
        return columns.Type;
    return columns.Type + QLatin1Char(':') + columns.Parameters;
}

} // namespace zentavo
