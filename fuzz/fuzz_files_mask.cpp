// SPDX-License-Identifier: GPL-3.0-or-later
// The mask text a user types in the folder browser, split into parts and matched against a name.
// Input: the mask text, a zero byte, then the name (both UTF-8).
#include "files/file_mask.h"

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype zero = input.indexOf('\0');
    const QString maskText = QString::fromUtf8(zero < 0 ? input : input.first(zero));
    const QString name = zero < 0 ? QString() : QString::fromUtf8(input.sliced(zero + 1));
    for (const QString& part : zentavo::splitFileMasks(maskText))
        zentavo::TFileMask(part).matches(name);
    return 0;
}
