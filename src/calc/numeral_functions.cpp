// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/function_library.h"
#include "calc/number_words.h"

namespace zentavo {

namespace {

// Registers number_to_words, ordinal_number and quantitative_numeral. Each handler first checks
// that the first argument is numeric and reads its string arguments. It returns an empty string
// when the first argument's text is empty. Otherwise it hands the number to the English or
// Ukrainian writer, picked by whether the language is uk-UA in any case. Case and gender arguments
// count only by their first non-blank character.
bool isUkrainian(const QString& language) {
    return language.toLower() == QLatin1String("uk-ua");
}

QChar firstOf(const QString& text) {
    const QString trimmed = text.trimmed();
    // A blank argument gives a null character, which the Ukrainian ordinal treats as an unknown
    // letter, so it takes the nominative masculine.
    return trimmed.isEmpty() ? QChar() : trimmed.front();
}

TFunctionValue numberToWords(const FunctionCall& c) {
    c.require(0, fptNumeric);
    const QString language = c.string(1);
    const QString options = c.string(2);
    if (c.raw(0).isEmpty())
        return stringValue(QString());
    const double value = c.number(0);
    const NumberWordOptions parsed = parseNumberWordOptions(options);
    // Any language other than uk-UA, empty included, gets English words.
    return stringValue(isUkrainian(language) ? ukrainianNumberToWords(value, parsed)
                                             : englishNumberToWords(value, parsed));
}

// The arguments shared by the two numeral functions: kinds are checked before anything is read.
struct NumeralArgs {
    bool empty;
    bool ukrainian;
    QChar caseLetter;
    QChar gender;
};

NumeralArgs numeralArgs(const FunctionCall& c) {
    c.require(0, fptNumeric);
    const QString language = c.string(1);
    const QString caseText = c.string(2);
    const QString genderText = c.string(3);
    return {c.raw(0).isEmpty(), isUkrainian(language), firstOf(caseText), firstOf(genderText)};
}

TFunctionValue ordinalNumber(const FunctionCall& c) {
    const NumeralArgs a = numeralArgs(c);
    if (a.empty)
        return stringValue(QString());
    const qint32 n = c.integer(0);
    return stringValue(a.ukrainian ? ukrainianOrdinal(n, a.caseLetter, a.gender)
                                   : englishOrdinal(n));
}

TFunctionValue quantitativeNumeral(const FunctionCall& c) {
    const NumeralArgs a = numeralArgs(c);
    if (a.empty)
        return stringValue(QString());
    const qint32 n = c.integer(0);
    // Quantitative numerals exist only for Ukrainian; any other language returns an empty string.
    return stringValue(a.ukrainian ? ukrainianQuantitative(n, a.caseLetter, a.gender) : QString());
}

} // namespace

void addNumeralFunctions(FunctionTable& t) {
    t.insert(
        QStringLiteral("number_to_words"),
        {3,
         {param("x", fptNumeric, "0"), param("Language", fptString, "en-US"), param("Options")},
         numberToWords});
    // ordinal_number defaults to en-US while quantitative_numeral defaults to uk-UA, so the latter
    // gives Ukrainian endings when no language is given.
    t.insert(QStringLiteral("ordinal_number"),
             {4,
              {param("x", fptNumeric, "0"), param("Language", fptString, "en-US"),
               param("Case", fptString, "A"), param("Gender", fptString, "M")},
              ordinalNumber});
    t.insert(QStringLiteral("quantitative_numeral"),
             {4,
              {param("x", fptNumeric, "0"), param("Language", fptString, "uk-UA"),
               param("Case", fptString, "A"), param("Gender", fptString, "M")},
              quantitativeNumeral});
}

} // namespace zentavo
