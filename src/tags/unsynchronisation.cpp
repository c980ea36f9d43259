// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/unsynchronisation.h"

namespace zentavo {

QByteArray removeUnsynchronisation(QByteArrayView bytes) {
    QByteArray result;
    result.reserve(bytes.size());
    bool afterFF = false;
    for (const char byte : bytes) {
        // afterFF follows each input byte, including dropped ones, so FF 00 00 becomes FF 00.
        if (!(afterFF && byte == '\0')) {
            result.append(byte);
        }
        afterFF = static_cast<quint8>(byte) == 0xFF;
    }
    return result;
}

} // namespace zentavo
