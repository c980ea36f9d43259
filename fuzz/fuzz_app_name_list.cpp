// SPDX-License-Identifier: GPL-3.0-or-later
// The NUL-separated list of file names that "--files-from=" reads (find -print0).
// Input: the list's bytes as they come.
#include "app/name_list_input.h"
#include "platform/file_name.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList names = zentavo::namesOfZeroSeparatedList(input);
    // Every name comes back as exactly its bytes, so the list joined again is the input without
    // its empty entries.
    QByteArray joined;
    for (const QString& name : names) {
        const QByteArray bytes = zentavo::platform::encodeFileName(name);
        if (bytes.isEmpty() || bytes.contains('\0'))
            __builtin_trap();
        joined += bytes + '\0';
    }
    QByteArray expected;
    for (const QByteArray& part : input.split('\0')) {
        if (!part.isEmpty())
            expected += part + '\0';
    }
    if (joined != expected)
        __builtin_trap();
    return 0;
}
