// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_words.h"

#include "calc/value_text.h"

#include <QStringList>

#include <cmath>

namespace zentavo {

namespace {

// Reads the options text of number_to_words and holds the amount arithmetic that the English and
// Ukrainian writers share. splitAmount rounds the absolute value to the wanted places and splits
// it into a whole count and a fraction. subunitsOf then turns that fraction into a count of the
// smallest unit. Each writer calls splitAmount before building any words, so its size check guards
// both. A flag is set only when its value spells true in any case; anything else, empty included,
// clears it.
bool isTrue(const QString& value) {
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

NumberWordOptions parseNumberWordOptions(const QString& text) {
    NumberWordOptions options;
    for (const QString& pair : text.split(QLatin1Char('|'))) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        // Only the value is trimmed, so a space before a name keeps the pair from matching any
        // option.
        const QString name = pair.left(eq).toLower();
        const QString value = pair.mid(eq + 1).trimmed();
        if (name == QLatin1String("showzerosubunits")) {
            options.showZeroSubunits = isTrue(value);
        } else if (name == QLatin1String("processsubunits")) {
            options.processSubunits = isTrue(value);
        } else if (name == QLatin1String("unitsshortened")) {
            options.unitsShortened = isTrue(value);
        } else if (name == QLatin1String("subunitsshortened")) {
            options.subUnitsShortened = isTrue(value);
        } else if (name == QLatin1String("subunitsdimension")) {
            bool ok = false;
            const int n = value.toInt(&ok);
            if (ok)
                options.subunitsDimension = std::clamp(n, 0, 15);
        } else if (name == QLatin1String("currencycode")) {
            options.currencyCode = value.toLower();
        } else if (name == QLatin1String("unitssubunitsseparator")) {
            options.separator = value.isEmpty() ? QStringLiteral(" ") : value;
        } else if (name == QLatin1String("type")) {
            options.type = value.toLower();
        }
    }
    return options;
}

SplitAmount splitAmount(double value, int places) {
    SplitAmount amount;
    amount.rounded = roundDecimal(std::fabs(value), places);
    // The test is a negated less-than so that NaN, which compares false, also throws.
    if (!(amount.rounded < kMaxWordsNumber))
        throw CalcFault{
            QStringLiteral("'%1' is too large to be written in words").arg(formatFloat(value))};
    const double whole = std::floor(amount.rounded);
    amount.whole = static_cast<quint64>(whole);
    amount.fraction = amount.rounded - whole;
    return amount;
}

quint64 subunitsOf(double fraction, int places) {
    // For example, a fraction of 0.25 with 2 places gives 25, and with 3 places gives 250.
    return static_cast<quint64>(std::llround(fraction * std::pow(10.0, places)));
}

} // namespace zentavo
