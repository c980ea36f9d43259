// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_words.h"

#include "calc/value_text.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace zentavo {

namespace {

// Writes amounts and numerals in Ukrainian. formOf sorts a count into one of three grammatical
// forms, and pick takes the matching word from a three-form table; this serves thousands,
// millions, billions and currency names alike. wholeWords spells a number group by group from
// billions down, each group through appendGroup. appendGroup uses feminine one and two for
// thousands and units unless dollars or euros are counted. ukrainianNumberToWords joins the whole
// part, a unit name or the word for whole, the subunits with their name or a fraction denominator,
// and a leading minus. The two numeral functions only attach endings to digits.
enum class Currency { None, Dollar, Euro, Hryvnia };

// Form class of a count: 1 after ...1 (not 11), 2 after ...2 to ...4 (not 12 to 14), else 3.
int formOf(quint64 n) {
    // Examples: 1, 21 and 101 give 1; 2 and 34 give 2; 0, 5, 11, 12, 25 and 111 give 3.
    const quint64 lastTwo = n % 100;
    const quint64 last = n % 10;
    if (last == 1 && lastTwo != 11)
        return 1;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return 2;
    return 3;
}

const QString& pick(const std::array<QString, 3>& forms, quint64 n) {
    // formOf returns 1 to 3, so the index stays within the three forms, which every three-form
    // table lists in that order.
    return forms[static_cast<size_t>(formOf(n) - 1)];
}

// Entry 0 stays empty and is never appended, because appendGroup skips a zero unit digit.
const std::array<QString, 10> kUnits{QString(),
                                     QStringLiteral("один"),
                                     QStringLiteral("два"),
                                     QStringLiteral("три"),
                                     QStringLiteral("чотири"),
                                     QStringLiteral("п`ять"),
                                     QStringLiteral("шість"),
                                     QStringLiteral("сім"),
                                     QStringLiteral("вісім"),
                                     QStringLiteral("дев`ять")};
// Indexed by the last two digits minus ten, for 10 to 19.
const std::array<QString, 10> kTeens{
    QStringLiteral("десять"),       QStringLiteral("одинадцять"),   QStringLiteral("дванадцять"),
    QStringLiteral("тринадцять"),   QStringLiteral("чотирнадцять"), QStringLiteral("п`ятнадцять"),
    QStringLiteral("шістнадцять"),  QStringLiteral("сімнадцять"),   QStringLiteral("вісімнадцять"),
    QStringLiteral("дев`ятнадцять")};
// Entries 0 and 1 are never read, because appendGroup uses this table only when the last two
// digits are 20 or more.
const std::array<QString, 10> kTens{QString(),
                                    QString(),
                                    QStringLiteral("двадцять"),
                                    QStringLiteral("тридцять"),
                                    QStringLiteral("сорок"),
                                    QStringLiteral("п`ятдесят"),
                                    QStringLiteral("шістдесят"),
                                    QStringLiteral("сімдесят"),
                                    QStringLiteral("вісімдесят"),
                                    QStringLiteral("дев`яносто")};
const std::array<QString, 10> kHundreds{QString(),
                                        QStringLiteral("сто"),
                                        QStringLiteral("двісті"),
                                        QStringLiteral("триста"),
                                        QStringLiteral("чотириста"),
                                        QStringLiteral("п`ятсот"),
                                        QStringLiteral("шістсот"),
                                        QStringLiteral("сімсот"),
                                        QStringLiteral("вісімсот"),
                                        QStringLiteral("дев`ятсот")};
const std::array<QString, 3> kThousand{QStringLiteral("тисяча"), QStringLiteral("тисячі"),
                                       QStringLiteral("тисяч")};
const std::array<QString, 3> kMillion{QStringLiteral("мільйон"), QStringLiteral("мільйони"),
                                      QStringLiteral("мільйонів")};
const std::array<QString, 3> kBillion{QStringLiteral("мільярд"), QStringLiteral("мільярди"),
                                      QStringLiteral("мільярдів")};

// Holds the three counted forms of a currency and its abbreviation; the abbreviation is used when
// unitsShortened or subUnitsShortened is set.
struct CurrencyNames {
    std::array<QString, 3> unit;
    QString unitShort;
    std::array<QString, 3> subunit;
    QString subunitShort;
};

const CurrencyNames& namesOf(Currency currency) {
    static const CurrencyNames dollar{
        {QStringLiteral("долар"), QStringLiteral("долари"), QStringLiteral("доларів")},
        QStringLiteral("дол."),
        {QStringLiteral("цент"), QStringLiteral("центи"), QStringLiteral("центів")},
        QStringLiteral("цент.")};
    static const CurrencyNames euro{
        {QStringLiteral("євро"), QStringLiteral("євро"), QStringLiteral("євро")},
        QStringLiteral("євр."),
        {QStringLiteral("цент"), QStringLiteral("центи"), QStringLiteral("центів")},
        QStringLiteral("цент.")};
    static const CurrencyNames hryvnia{
        {QStringLiteral("гривня"), QStringLiteral("гривні"), QStringLiteral("гривень")},
        QStringLiteral("грн."),
        {QStringLiteral("копійка"), QStringLiteral("копійки"), QStringLiteral("копійок")},
        QStringLiteral("коп.")};
    // Every value other than Dollar and Euro, None included, gives the hryvnia names; callers
    // reach here only with a currency set.
    return currency == Currency::Dollar ? dollar : currency == Currency::Euro ? euro : hryvnia;
}

// The words of the last three digits of m; feminine 1 and 2 where the group allows it and the
// currency is not counted in masculine units.
void appendGroup(quint64 m, bool mayBeFeminine, Currency currency, QStringList& words) {
    // The reduction lets wholeWords pass the whole amount for the last group.
    m %= 1000;
    const quint64 rest = m % 100;
    if (m / 100 != 0)
        words.append(kHundreds[m / 100]);
    // Teens return at once so no unit word follows them: 315 gives триста п`ятнадцять.
    if (rest >= 10 && rest <= 19) {
        words.append(kTeens[rest - 10]);
        return;
    }
    if (rest >= 20)
        words.append(kTens[rest / 10]);
    const quint64 unit = rest % 10;
    // With hryvnia or no currency, 21 reads двадцять одна, while 21 dollars read двадцять один.
    const bool feminine =
        mayBeFeminine && currency != Currency::Dollar && currency != Currency::Euro;
    if (unit == 1)
        words.append(feminine ? QStringLiteral("одна") : kUnits[1]);
    else if (unit == 2)
        words.append(feminine ? QStringLiteral("дві") : kUnits[2]);
    else if (unit != 0)
        words.append(kUnits[unit]);
}

QString wholeWords(quint64 w, Currency currency) {
    QStringList words;
    if (w > 999'999'999) {
        // Billions and millions pass false, so those groups always take the masculine one and two.
        appendGroup(w / 1'000'000'000, false, currency, words);
        words.append(pick(kBillion, w / 1'000'000'000));
    }
    // For 2005000 this gives два мільйони, then п`ять тисяч, and the last group adds nothing
    // because it is zero.
    if (w % 1'000'000'000 > 999'999) {
        const quint64 millions = w % 1'000'000'000 / 1'000'000;
        appendGroup(millions, false, currency, words);
        words.append(pick(kMillion, millions));
    }
    if (w % 1'000'000 >= 1000) {
        const quint64 thousands = w % 1'000'000 / 1000;
        appendGroup(thousands, true, currency, words);
        words.append(pick(kThousand, thousands));
    }
    appendGroup(w, true, currency, words);
    // Only a zero number leaves the list empty, as for the whole part of 0.5 or for zero subunits
    // written in words.
    return words.isEmpty() ? QStringLiteral("Нуль") : words.join(QLatin1Char(' '));
}

QString denominator(int places, quint64 numerator) {
    static const std::array<std::pair<QString, QString>, 6> names{{
        {QStringLiteral("десята"), QStringLiteral("десятих")},
        {QStringLiteral("сота"), QStringLiteral("сотих")},
        {QStringLiteral("тисячна"), QStringLiteral("тисячних")},
        {QStringLiteral("десятитисячна"), QStringLiteral("десятитисячних")},
        {QStringLiteral("стотисячна"), QStringLiteral("стотисячних")},
        {QStringLiteral("мільйонна"), QStringLiteral("мільйонних")},
    }};
    // subunitsDimension may reach 15, but only 1 to 6 places have names; for other counts the
    // caller appends no denominator.
    if (places < 1 || places > 6)
        return QString();
    const auto& [singular, pluralForm] = names[static_cast<size_t>(places - 1)];
    // For example, 2.5 with type fraction, processSubunits set and one place gives дві цілих п`ять
    // десятих; without processSubunits the 5 stays in digits.
    return numerator % 10 == 1 ? singular : pluralForm;
}

} // namespace

QString ukrainianNumberToWords(double value, const NumberWordOptions& options) {
    int places = options.subunitsDimension;
    const SplitAmount amount = splitAmount(value, places);
    const double rounded = amount.rounded;
    const double fraction = amount.fraction;
    const quint64 whole = amount.whole;
    const QString& code = options.currencyCode;
    // Any other non-empty code means hryvnia, whereas the English writer falls back to dollars.
    const Currency currency = code.isEmpty()                 ? Currency::None
                              : code == QLatin1String("usd") ? Currency::Dollar
                              : code == QLatin1String("eur") ? Currency::Euro
                                                             : Currency::Hryvnia;
    // The fraction wording applies only when there is no currency.
    const bool isFraction = currency == Currency::None && options.type == QLatin1String("fraction");
    // A total that rounds to zero is spelled here in lower case, since wholeWords would capitalise
    // it.
    QString text = rounded == 0 ? QStringLiteral("нуль") : wholeWords(whole, currency);
    if (currency != Currency::None) {
        const CurrencyNames& names = namesOf(currency);
        text +=
            QLatin1Char(' ') + (options.unitsShortened ? names.unitShort : pick(names.unit, whole));
        // A currency forces hundredths here, as in the English writer.
        places = 2;
    } else if (isFraction) {
        text += whole % 10 == 1 ? QStringLiteral(" ціла") : QStringLiteral(" цілих");
    }
    if ((options.showZeroSubunits || fraction != 0) && (options.processSubunits || places > 0)) {
        const quint64 sub = subunitsOf(fraction, places);
        text += options.separator;
        text += options.processSubunits
                    ? wholeWords(sub, currency)
                    : QStringLiteral("%1").arg(sub, places, 10, QLatin1Char('0'));
        if (currency != Currency::None) {
            const CurrencyNames& names = namesOf(currency);
            text += QLatin1Char(' ') +
                    (options.subUnitsShortened ? names.subunitShort : pick(names.subunit, sub));
        } else if (isFraction) {
            const QString name = denominator(places, sub);
            if (!name.isEmpty())
                text += QLatin1Char(' ') + name;
        }
    }
    if (value < 0)
        text.prepend(QStringLiteral("мінус "));
    return text;
}

QString ukrainianOrdinal(qint32 value, QChar caseLetter, QChar gender) {
    static const std::array<std::array<const char16_t*, 3>, 6> endings{{
        {u"й", u"а", u"е"},    // A and any other letter
        {u"го", u"ої", u"го"}, // B
        {u"му", u"ій", u"му"}, // C
        {u"е", u"у", u"й"},    // D
        {u"им", u"ою", u"им"}, // E
        {u"му", u"ій", u"му"}, // F
    }};
    const char16_t c = caseLetter.toUpper().unicode();
    // Letters are upper-cased first, so b and B both pick row 1. For example, case c with gender F
    // turns 5 into 5-ій.
    const size_t row = c >= u'B' && c <= u'F' ? static_cast<size_t>(c - u'A') : 0;
    const char16_t g = gender.toUpper().unicode();
    const size_t column = g == u'F' ? 1 : (g == u'N' ? 2 : 0);
    return QString::number(static_cast<quint32>(value)) + QLatin1Char('-') +
           QString::fromUtf16(endings[row][column]);
}

// Only case F adds an ending; an upper-case A gives the digits alone, and any other letter gives
// the digits and a hyphen.
QString ukrainianQuantitative(qint32 value, QChar caseLetter, QChar gender) {
    const quint32 n = static_cast<quint32>(value);
    QString text = QString::number(n);
    if (caseLetter == QLatin1Char('A'))
        return text;
    text += QLatin1Char('-');
    if (caseLetter.toUpper() != QLatin1Char('F'))
        return text;
    // Numbers 5 to 20 take и whatever their last digit, which keeps 11 to 14 out of the cases
    // below.
    if (n >= 5 && n <= 20)
        return text + QStringLiteral("и");
    switch (n % 10) {
    case 1:
        // Gender counts only as an upper-case F. For example, 21 gives 21-му, and with gender F it
        // gives 21-й.
        return text + (gender == QLatin1Char('F') ? QStringLiteral("й") : QStringLiteral("му"));
    case 2:
    case 3:
    case 4:
        // For example, 23 gives 23-х, while 25 falls to the default and gives 25-и.
        return text + QStringLiteral("х");
    default:
        return text + QStringLiteral("и");
    }
}

} // namespace zentavo
