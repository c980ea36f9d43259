// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/natural_ascii_keys.h"

#include <QCollator>
#include <QString>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace zentavo {

namespace {

constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kLastPrintable = 0x7e;
// The collator reads a longer run of digits as several numbers.
constexpr int kMaxDigits = 254;

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The collator of natural order and the checks that it orders plain ASCII texts character by
// character, each with its place, and runs of digits as numbers placed where the digits are.
class TRankFinder {
public:
    explicit TRankFinder(const QLocale& locale) : m_collator(locale) {
        m_collator.setCaseSensitivity(Qt::CaseInsensitive);
        m_collator.setNumericMode(true);
    }

    // The places from 1 in the order of the printable characters; empty when the collator
    // ignores one of them or does not order them consistently.
    std::array<std::uint8_t, 128> ranks() {
        std::array<std::uint8_t, 128> rank{};
        for (char16_t c = kFirstPrintable; c <= kLastPrintable; ++c) {
            if (less(QString(), text(c)))
                m_sorted.push_back(c);
            else
                return {};
        }
        std::stable_sort(m_sorted.begin(), m_sorted.end(),
                         [this](char16_t a, char16_t b) { return less(text(a), text(b)); });
        std::uint8_t place = 1;
        rank[m_sorted.front()] = place;
        for (size_t i = 1; i < m_sorted.size(); ++i) {
            const int order = m_collator.compare(text(m_sorted[i - 1]), text(m_sorted[i]));
            if (order > 0)
                return {};
            if (order < 0)
                ++place;
            rank[m_sorted[i]] = place;
        }
        return rank;
    }

    // Whether a key of one byte per character (a number being its place, its length and its
    // digits) orders every plain ASCII text as the collator does.
    bool charactersStandAlone(const std::array<std::uint8_t, 128>& rank) {
        std::vector<char16_t> letters; // every character but the digits, in order
        std::copy_if(m_sorted.begin(), m_sorted.end(), std::back_inserter(letters),
                     [](char16_t c) { return !isDigit(c); });
        if (letters.empty() || !digitsStandTogether(rank))
            return false;
        const QString lo = text(letters.front());
        const QString hi = text(letters.back());
        // Two characters with places next to each other differ by themselves, whatever follows.
        for (size_t i = 1; i < m_sorted.size(); ++i) {
            const char16_t before = m_sorted[i - 1], after = m_sorted[i];
            if (rank[before] != rank[after] && !less(text(before) + hi, text(after) + lo))
                return false;
        }
        // The characters placed just below and just above each one (0: none).
        std::array<char16_t, 128> below{}, above{};
        for (size_t i = 0; i < letters.size(); ++i) {
            for (size_t j = i; j-- > 0 && !below[letters[i]];) {
                if (rank[letters[j]] < rank[letters[i]])
                    below[letters[i]] = letters[j];
            }
            for (size_t j = i + 1; j < letters.size() && !above[letters[i]]; ++j) {
                if (rank[letters[j]] > rank[letters[i]])
                    above[letters[i]] = letters[j];
            }
        }
        // No two characters make one (a contraction): a pair sorts after its first character
        // alone, before that character followed by anything greater, and between the pairs of
        // the same first character with the second's neighbours.
        for (const char16_t first : m_sorted) {
            const QString x = text(first);
            for (const char16_t second : m_sorted) {
                if (isDigit(first) && isDigit(second))
                    continue;
                const QString pair = x + text(second);
                if (!less(x, pair) || !less(pair, x + hi + hi))
                    return false;
                if (below[second] && !less(x + text(below[second]) + hi, pair))
                    return false;
                if (above[second] && !less(pair + hi, x + text(above[second])))
                    return false;
            }
        }
        return true;
    }

private:
    static QString text(char16_t c) { return QString(QChar(c)); }

    bool less(const QString& a, const QString& b) const { return m_collator.compare(a, b) < 0; }

    // The digits have consecutive places of their own, numbers go by value without leading
    // zeros, and even the longest number stays below the character after the digits.
    bool digitsStandTogether(const std::array<std::uint8_t, 128>& rank) const {
        for (char16_t d = u'1'; d <= u'9'; ++d) {
            if (rank[d] != rank[d - 1] + 1)
                return false;
        }
        for (const char16_t c : m_sorted) {
            if (!isDigit(c) && rank[c] >= rank[u'0'] && rank[c] <= rank[u'9'])
                return false;
        }
        if (m_collator.compare(QStringLiteral("a01b"), QStringLiteral("a1b")) != 0 ||
            !less(QStringLiteral("9"), QStringLiteral("10")))
            return false;
        const auto next = std::find_if(m_sorted.begin(), m_sorted.end(),
                                       [&](char16_t c) { return rank[c] > rank[u'9']; });
        return next == m_sorted.end() || less(QString(kMaxDigits, u'9'), text(*next));
    }

    QCollator m_collator;
    std::vector<char16_t> m_sorted; // the printable characters in the collator's order
};

} // namespace

std::shared_ptr<const TNaturalAsciiKeys> TNaturalAsciiKeys::forLocale(const QLocale& locale) {
    static std::mutex lock;
    static std::map<QString, std::shared_ptr<const TNaturalAsciiKeys>> made;
    const std::lock_guard guard(lock);
    const QString name = locale.bcp47Name();
    if (const auto found = made.find(name); found != made.end())
        return found->second;
    std::shared_ptr<TNaturalAsciiKeys> keys;
    TRankFinder finder(locale);
    const std::array<std::uint8_t, 128> rank = finder.ranks();
    if (rank[u'0'] != 0 && finder.charactersStandAlone(rank)) {
        keys.reset(new TNaturalAsciiKeys);
        keys->m_rank = rank;
        keys->m_numberRank = rank[u'0'];
    }
    made.emplace(name, keys);
    return keys;
}

bool TNaturalAsciiKeys::key(QStringView text, QByteArray& out) const {
    out.resize(3 * text.size()); // a digit between letters takes three bytes, a letter one
    char* to = out.data();
    const char16_t* at = text.utf16();
    const char16_t* const end = at + text.size();
    while (at < end) {
        const char16_t c = *at;
        if (c >= m_rank.size() || m_rank[c] == 0)
            return false;
        if (!isDigit(c)) {
            *to++ = char(m_rank[c]);
            ++at;
            continue;
        }
        const char16_t* digits = at;
        while (at < end && isDigit(*at))
            ++at;
        while (digits < at - 1 && *digits == u'0')
            ++digits;
        if (at - digits > kMaxDigits)
            return false;
        *to++ = char(m_numberRank);
        *to++ = char(at - digits);
        to = std::transform(digits, at, to, [](char16_t d) { return char(d); });
    }
    out.truncate(to - out.constData());
    return true;
}

int TNaturalAsciiKeys::compare(const QByteArray& a, const QByteArray& b) {
    const size_t common = size_t(std::min(a.size(), b.size()));
    if (const int order = common ? std::memcmp(a.constData(), b.constData(), common) : 0)
        return order < 0 ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace zentavo
