// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace zentavo {

// Blanks are trimmed here because from_chars does not skip them. The sign is taken off by hand so
// that from_chars only ever sees an unsigned number, and a character above 127 rejects the text
// before any parsing. For example, "  -1.5e3 " gives -1500.
std::optional<double> parsePlainNumber(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    std::string ascii;
    ascii.reserve(trimmed.size());
    for (QChar ch : trimmed) {
        if (ch.unicode() > 127)
            return std::nullopt;
        ascii.push_back(char(ch.unicode()));
    }
    bool negative = false;
    size_t start = 0;
    if (ascii[0] == '+' || ascii[0] == '-') {
        negative = ascii[0] == '-';
        start = 1;
    }
    // from_chars would also take "inf", "nan" and a second sign; only digits or "." may start.
    if (start >= ascii.size() ||
        !(std::isdigit(static_cast<unsigned char>(ascii[start])) || ascii[start] == '.'))
        return std::nullopt;
    double value = 0;
    const char* first = ascii.data() + start;
    const char* last = ascii.data() + ascii.size();
    // The general format reads both fixed and exponent forms but never hex. The result counts only
    // when it reaches last, so "1.5x" and "1.2.3" give no value.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (end != last)
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // A tiny value underflows to 0; a huge one is still a number, just not a finite one.
        const std::string_view digits(first, size_t(last - first));
        // An exponent with a minus sign marks the underflow case. "1e-400" gives 0, while "1e400"
        // gives HUGE_VAL, or minus infinity when the text began with "-".
        const size_t e = digits.find_first_of("eE");
        const bool tiny =
            e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
        value = tiny ? 0.0 : HUGE_VAL;
    } else if (error != std::errc()) {
        return std::nullopt;
    }
    // The sign is applied last, so "-0" gives -0.0.
    return negative ? -value : value;
}

// The group separator must go before the decimal one is replaced. With the German locale,
// "1.234,5" becomes "1234,5" and then 1234.5. Without removeThousandSeparators, the same text
// becomes "1.234.5", which gives no value.
std::optional<double> parseLocaleNumber(const QString& text, const QLocale& locale,
                                        bool removeThousandSeparators) {
    QString plain = text;
    if (removeThousandSeparators) {
        const QString group = locale.groupSeparator();
        if (!group.isEmpty())
            plain.remove(group);
    }
    const QString decimal = locale.decimalPoint();
    // Only the first decimal separator is replaced, so a second one is left in place and the text
    // then gives no value.
    if (decimal != u"." && !decimal.isEmpty()) {
        const qsizetype at = plain.indexOf(decimal);
        if (at >= 0)
            plain.replace(at, decimal.size(), u'.');
    }
    return parsePlainNumber(plain);
}

QString formatGeneralFloat(double value, QChar decimalSeparator) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    char buffer[40];
    // "%.15g" drops trailing zeros and switches to the exponent form below 1e-4 or from 1e15 on.
    // For example, 0.1 + 0.2 prints "0.3", and 1e15 prints "1e+15", which the next step turns into
    // "1E15".
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    QString text = QString::fromLatin1(buffer);
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0) {
        // "1.5e-05" becomes "1.5E-5": no plus sign and no leading zeros in the exponent.
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        QString sign;
        if (exponent.startsWith(u'-') || exponent.startsWith(u'+')) {
            if (exponent[0] == u'-')
                sign = QStringLiteral("-");
            exponent.remove(0, 1);
        }
        while (exponent.size() > 1 && exponent[0] == u'0')
            exponent.remove(0, 1);
        text = mantissa + u'E' + sign + exponent;
    }
    // The separator is replaced after the exponent step, so it reaches the mantissa of the E form
    // too: "1.5E-5" with ',' becomes "1,5E-5".
    if (decimalSeparator != u'.')
        text.replace(u'.', decimalSeparator);
    return text;
}

} // namespace zentavo
