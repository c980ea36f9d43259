// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the APE tag reader and looks up a few keys.
#include "tags/ape_tag.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zentavo::TagSource source(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    zentavo::TktApeTag tag;
    if (tag.LoadFromStream(source)) {
        tag.FieldValue(QStringLiteral("Title"));
        tag.FieldValue(QStringLiteral("comment"));
    }
    return 0;
}
