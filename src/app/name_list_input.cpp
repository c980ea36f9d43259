// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/name_list_input.h"

#include "platform/file_name.h"

namespace zentavo {

QStringList namesOfZeroSeparatedList(QByteArrayView bytes) {
    QStringList names;
    qsizetype start = 0;
    // Each pass takes the bytes up to the next zero, or to the end when none is left. For example,
    // "a\0\0b" gives "a" and "b", and the empty middle entry is skipped.
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\0', start);
        if (end < 0)
            end = bytes.size();
        if (end > start)
            names.append(platform::decodeFileName(bytes.sliced(start, end - start)));
        start = end + 1;
    }
    return names;
}

} // namespace zentavo
