// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/tag_text.h"

#include "platform/text_codec.h"

namespace zentavo {

QString trimControlAndSpace(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    // Code 32 or less covers the space, tab, line breaks and any zero bytes.
    while (first < last && text.at(first).unicode() <= 32) {
        ++first;
    }
    while (last > first && text.at(last - 1).unicode() <= 32) {
        --last;
    }
    return text.sliced(first, last - first);
}

QString decodeFixedField(QByteArrayView bytes) {
    // Example: "Song\0\0junk" keeps only "Song" before decoding.
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0) {
        bytes = bytes.first(zero);
    }
    return trimControlAndSpace(platform::decodeAnsi(bytes));
}

} // namespace zentavo
