// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>

// Natural-order keys of plain ASCII texts made without the collator. Most file names are plain
// ASCII, and the collator's key of a text costs more than all the rest of a long sort; in most
// locales the collator orders such texts character by character (each character has a place of
// its own, letters without regard to case) and runs of digits by their value, which a few bytes
// per character can express so that comparing two keys byte by byte gives the collator's order.
namespace zentavo {

class TNaturalAsciiKeys {
public:
    // The keys that agree with the natural order of the locale's collator (numbers by value, case
    // ignored), or nullptr when that collator does not order plain ASCII texts character by
    // character, as where letters include pairs (Czech "ch", Danish "aa"). Made once per locale
    // and kept for the life of the process; safe to call from several threads.
    static std::shared_ptr<const TNaturalAsciiKeys> forLocale(const QLocale& locale);

    // Writes the key of text into out: keys compare byte by byte (a shorter key that begins
    // another comes first) as the collator compares the texts, and are equal exactly when the
    // collator finds the texts equal. False, and out undefined, for a text with a character
    // outside printable ASCII or a number of more than 254 digits.
    bool key(QStringView text, QByteArray& out) const;

    // -1, 0 or 1 for two keys, byte by byte.
    static int compare(const QByteArray& a, const QByteArray& b);

private:
    TNaturalAsciiKeys() = default;

    // The place of each printable character in the collator's order, from 1; 0 for the rest.
    std::array<std::uint8_t, 128> m_rank{};
    // What a run of digits begins with: the place of the digit 0.
    std::uint8_t m_numberRank = 0;
};

} // namespace zentavo
