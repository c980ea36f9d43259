// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/transliteration.h"

namespace zentavo {

namespace {

// Latin texts of U+0400 to U+045F; nullptr for letters outside the table.
constexpr const char* kBasicCyrillic[0x60] = {
    // U+0400 - U+040F
    nullptr, "Yo", nullptr, nullptr, "E", nullptr, "I", "I", nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, "U", nullptr,
    // U+0410 - U+041F
    "A", "B", "V", "G", "D", "E", "J", "Z", "I", "Y", "K", "L", "M", "N", "O", "P",
    // U+0420 - U+042F
    "R", "S", "T", "U", "F", "H", "Ts", "Ch", "Sh", "Sch", "", "Y", "", "E", "Yu", "Ya",
    // U+0430 - U+043F
    "a", "b", "v", "g", "d", "e", "j", "z", "i", "y", "k", "l", "m", "n", "o", "p",
    // U+0440 - U+044F
    "r", "s", "t", "u", "f", "h", "ts", "ch", "sh", "sch", "", "y", "", "e", "yu", "ya",
    // U+0450 - U+045F
    nullptr, "yo", nullptr, nullptr, "e", nullptr, "i", "i", nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, "u", nullptr};

// Codes U+0400 to U+045F are looked up in the table, and U+0490 and U+0491 are handled on their
// own. A nullptr means the caller keeps the character as it is.
const char* latinText(QChar c) {
    const char16_t u = c.unicode();
    if (u >= 0x400 && u < 0x460)
        return kBasicCyrillic[u - 0x400];
    if (u == 0x490)
        return "G";
    if (u == 0x491)
        return "g";
    return nullptr;
}

bool isCapital(QChar c) {
    // This is also true for characters without case, such as digits and blanks, because toUpper
    // leaves them unchanged.
    return c == c.toUpper();
}

bool isCapitalNeighbour(QChar c) {
    const char16_t u = c.unicode();
    // A neighbour counts only if it is an ASCII letter or has a code from 128 to 254. Cyrillic
    // letters (U+0400 and up), digits and blanks never count.
    const bool inRange = (u >= 65 && u <= 90) || (u >= 97 && u <= 122) || (u >= 128 && u <= 254);
    return inRange && isCapital(c);
}

} // namespace

QString cyrillicToTranslit(QStringView value) {
    QString out;
    // The output is reserved at 1.5 times the input, since replacements of two or three letters
    // make it grow.
    out.reserve(value.size() + value.size() / 2);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        const char* latin = latinText(c);
        // Entries of "" give an empty replacement, so that letter is dropped from the output.
        QString replacement = latin ? QString::fromLatin1(latin) : QString(c);
        // A replacement of several letters is fully upper-cased only between two capital
        // neighbours that count. For example Latin "AШB" gives "ASHB", while "ОШО" gives "OShO"
        // and a first or last letter keeps "Sh".
        if (replacement.size() > 1 && isCapital(c) && i > 0 && i + 1 < value.size() &&
            isCapitalNeighbour(value[i - 1]) && isCapitalNeighbour(value[i + 1]))
            replacement = replacement.toUpper();
        out += replacement;
    }
    return out;
}

} // namespace zentavo
