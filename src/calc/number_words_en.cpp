// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_words.h"

#include "calc/value_text.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace zentavo {

namespace {

// Writes numbers in English words. appendWords breaks a number recursively into billions, millions
// and thousands, then hundreds, tens and units, appending one word per piece, and words joins the
// pieces with spaces. englishNumberToWords splits the amount with splitAmount and spells the whole
// part. It then adds a currency unit when a code is set, then the subunits in words or as
// zero-padded digits, and finally a leading minus. englishOrdinal only appends a suffix to the
// digits.
constexpr std::array<const char*, 20> kUnits{
    "",         "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array<const char*, 10> kTens{"",      "",      "twenty",  "thirty", "forty",
                                            "fifty", "sixty", "seventy", "eighty", "ninety"};

void appendWords(quint64 n, QStringList& words) {
    // Zero adds nothing, so empty groups vanish: 1005 gives one thousand five, and 1234 gives one
    // thousand two hundred thirty four.
    if (n == 0)
        return;
    if (n < 20) {
        words.append(QLatin1String(kUnits[n]));
    } else if (n < 100) {
        words.append(QLatin1String(kTens[n / 10]));
        appendWords(n % 10, words);
    } else if (n < 1000) {
        words.append(QLatin1String(kUnits[n / 100]));
        words.append(QStringLiteral("hundred"));
        appendWords(n % 100, words);
    } else {
        static constexpr std::array<std::pair<quint64, const char*>, 3> scales{
            {{1'000'000'000, "billion"}, {1'000'000, "million"}, {1'000, "thousand"}}};
        for (const auto& [size, name] : scales) {
            if (n >= size) {
                appendWords(n / size, words);
                words.append(QLatin1String(name));
                appendWords(n % size, words);
                return;
            }
        }
    }
}

QString words(quint64 n) {
    QStringList list;
    appendWords(n, list);
    return list.join(QLatin1Char(' '));
}

QString plural(const char* name, quint64 count) {
    return QLatin1String(name) + (count % 10 == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

QString englishNumberToWords(double value, const NumberWordOptions& options) {
    int places = options.subunitsDimension;
    const SplitAmount amount = splitAmount(value, places);
    const double rounded = amount.rounded;
    const double fraction = amount.fraction;
    const quint64 whole = amount.whole;
    // words(0) would be empty, so a total that rounds to zero is spelled out here.
    QString text = rounded == 0 ? QStringLiteral("zero") : words(whole);
    const QString& code = options.currencyCode;
    const bool currency = !code.isEmpty();
    // Any code other than uah or eur names dollars.
    const char* unit = code == QLatin1String("uah")   ? "hryvnia"
                       : code == QLatin1String("eur") ? "euro"
                                                      : "dollar";
    const char* subunit = code == QLatin1String("uah") ? "kopiyka" : "cent";
    if (currency) {
        text += QLatin1Char(' ') + plural(unit, whole);
        // A currency always counts subunits in hundredths, whatever subunitsDimension says.
        places = 2;
    }
    // Without a currency, 3.5 with 2 places gives three 50, since sub is llround(0.5 * 100) = 50
    // padded to two digits. Likewise, 5 thousandths with 3 places would read 005.
    if ((options.showZeroSubunits || fraction != 0) && (options.processSubunits || places > 0)) {
        const quint64 sub = subunitsOf(fraction, places);
        text += options.separator;
        text += options.processSubunits
                    ? words(sub)
                    : QStringLiteral("%1").arg(sub, places, 10, QLatin1Char('0'));
        if (currency)
            text += QLatin1Char(' ') + plural(subunit, sub);
    }
    if (value < 0)
        text.prepend(QStringLiteral("minus "));
    return text;
}

QString englishOrdinal(qint32 value) {
    const quint32 n = static_cast<quint32>(value);
    const char* suffix = "th";
    // Numbers 4 to 20 always take th; every other number goes by its last digit.
    if (n < 4 || n > 20) {
        switch (n % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return QString::number(n) + QLatin1String(suffix);
}

} // namespace zentavo
