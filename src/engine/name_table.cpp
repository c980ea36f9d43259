// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/name_table.h"

#include <cstring>

namespace zentavo {

std::uint64_t nameHash(QStringView name) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.utf16());
    size_t left = size_t(name.size()) * sizeof(char16_t);
    std::uint64_t hash = left;
    for (; left >= 8; left -= 8, bytes += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, bytes, sizeof chunk);
        hash = (hash ^ chunk) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    }
    if (left > 0) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, bytes, left);
        hash = (hash ^ chunk) * 0x9E3779B97F4A7C15ull;
    }
    // Every bit of the result depends on every bit of the text: the low bits pick the slot, the
    // high ones are kept in it.
    hash = (hash ^ hash >> 30) * 0xBF58476D1CE4E5B9ull;
    hash = (hash ^ hash >> 27) * 0x94D049BB133111EBull;
    return hash ^ hash >> 31;
}

} // namespace zentavo
