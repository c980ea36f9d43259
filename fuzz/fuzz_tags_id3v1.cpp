// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the ID3v1 reader.
#include "tags/mp3_id3v1_tag.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zentavo::TagSource source(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    zentavo::TktMp3ID3v1Tag tag;
    tag.LoadFromStream(source);
    return 0;
}
