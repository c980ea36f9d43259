// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/expression_items.h"

#include "calc/function_library.h"
#include "calc/operators.h"

#include <QObject>

namespace zentavo::ui {

namespace {

// The mark that predefinedExpressionText replaces with the date pattern; predefinedExpressions
// puts it between single quotes, so the pattern ends up inside a string literal of the expression.
const QLatin1StringView kDateFormatMark("%DATE_FORMAT%");

} // namespace

// Variables in angle brackets come first and the functions follow in alphabetical order. The
// parameter names are inserted literally for the user to overwrite. Items with "(" get the caret
// right after it from expressionInsertion, while "date" and "time" have none and get it at their
// end.
QStringList expressionFunctionItems() {
    return {
        QStringLiteral("<CURRENT_NAME>"),
        QStringLiteral("<FILE_PATH>"),
        QStringLiteral("<FILENO>"),
        QStringLiteral("<FOLDER_FILECOUNT>"),
        QStringLiteral("<FOLDER_FILENO>"),
        QStringLiteral("<FOLDER_NAME>"),
        QStringLiteral("<GPS_LATITUDE>"),
        QStringLiteral("<GPS_LONGITUDE>"),
        QStringLiteral("<IMAGE_CAMERA_MAKE>"),
        QStringLiteral("<IMAGE_CAMERA_MODEL>"),
        QStringLiteral("<IMAGE_DATE_TAKEN>"),
        QStringLiteral("<IMAGE_EXPOSURE>"),
        QStringLiteral("<IMAGE_FNUMBER>"),
        QStringLiteral("<IMAGE_FOCAL_LENGTH>"),
        QStringLiteral("<IMAGE_HEIGHT>"),
        QStringLiteral("<IMAGE_ISO>"),
        QStringLiteral("<IMAGE_LENS>"),
        QStringLiteral("<IMAGE_ORIENTATION>"),
        QStringLiteral("<IMAGE_WIDTH>"),
        QStringLiteral("<INITIAL_NAME>"),
        QStringLiteral("<MEDIA_BITRATE>"),
        QStringLiteral("<MEDIA_DURATION>"),
        QStringLiteral("<MP3TAG_ALBUM>"),
        QStringLiteral("<MP3TAG_ARTIST>"),
        QStringLiteral("<MP3TAG_COMMENT>"),
        QStringLiteral("<MP3TAG_COMPOSER>"),
        QStringLiteral("<MP3TAG_COPYRIGHT>"),
        QStringLiteral("<MP3TAG_ENCODER>"),
        QStringLiteral("<MP3TAG_GENRE>"),
        QStringLiteral("<MP3TAG_TITLE>"),
        QStringLiteral("<MP3TAG_TRACK>"),
        QStringLiteral("<MP3TAG_URL>"),
        QStringLiteral("<MP3TAG_YEAR>"),
        QStringLiteral("abs(x)"),
        QStringLiteral("add_date_time(x, y)"),
        QStringLiteral("atan(x)"),
        QStringLiteral("capitalize(Str)"),
        QStringLiteral("char(x)"),
        QStringLiteral("compare_date_time(Date1, Date2)"),
        QStringLiteral("concat(Str1, Str2)"),
        QStringLiteral("cos(x)"),
        QStringLiteral("date"),
        QStringLiteral("date_time_diff(Date1, Date2)"),
        QStringLiteral("digits_only(Str)"),
        QStringLiteral("dir_exists(DirName)"),
        QStringLiteral("exp(x)"),
        QStringLiteral("extract_file_dir(FileName)"),
        QStringLiteral("extract_file_ext(FileName)"),
        QStringLiteral("extract_file_name(FileName)"),
        QStringLiteral("extract_file_path(FileName)"),
        QStringLiteral("extract_file_text(FileName)"),
        QStringLiteral("file_created(FileName)"),
        QStringLiteral("file_exists(FileName)"),
        QStringLiteral("file_last_accessed(FileName)"),
        QStringLiteral("file_last_modified(FileName)"),
        QStringLiteral("file_size(FileName)"),
        QStringLiteral("file_version(FileName)"),
        QStringLiteral("format_date_time(x, Mask)"),
        QStringLiteral("format_float(x, Mask)"),
        QStringLiteral("frac(x)"),
        QStringLiteral("iif(Condition, x, y)"),
        QStringLiteral("int(x)"),
        QStringLiteral("length(Str)"),
        QStringLiteral("ln(x)"),
        QStringLiteral("lower(Str)"),
        QStringLiteral("lpad(Str, Count, Char)"),
        QStringLiteral("metadata(Key, Default)"),
        QStringLiteral("number_to_words(x, Language, Options)"),
        QStringLiteral("ordinal_number(x, Language, Case, Gender)"),
        QStringLiteral("parse(x)"),
        QStringLiteral("pos(SubStr, Str)"),
        QStringLiteral("power(x, y)"),
        QStringLiteral("pretty(Str)"),
        QStringLiteral("quantitative_numeral(x, Language, Case, Gender)"),
        QStringLiteral("regex_extract(Str, Pattern, Group)"),
        QStringLiteral("regex_match(Str, Pattern)"),
        QStringLiteral("regex_replace(Str, Pattern, Replacement)"),
        QStringLiteral("remove_digits(Str)"),
        QStringLiteral("round(x)"),
        QStringLiteral("rpad(Str, Count, Char)"),
        QStringLiteral("sin(x)"),
        QStringLiteral("sqrt(x)"),
        QStringLiteral("string_replace(Str, SubStr, NewSubStr)"),
        QStringLiteral("substr(Str, Index, Count)"),
        QStringLiteral("substr_count(Str, SubStr)"),
        QStringLiteral("tan(x)"),
        QStringLiteral("time"),
        QStringLiteral("to_number(x)"),
        QStringLiteral("to_string(x)"),
        QStringLiteral("trim(Str)"),
        QStringLiteral("trim_left(Str)"),
        QStringLiteral("trim_right(Str)"),
        QStringLiteral("upper(Str)"),
    };
}

// The word operators here are in upper case. The button row of expressionOperatorButtons spells
// them in lower case and also has "^", which this list does not hold.
QStringList expressionOperatorItems() {
    return {QStringLiteral("-"),   QStringLiteral("("),   QStringLiteral(")"),
            QStringLiteral("*"),   QStringLiteral("/"),   QStringLiteral("+"),
            QStringLiteral("<"),   QStringLiteral("<="),  QStringLiteral("<>"),
            QStringLiteral("="),   QStringLiteral(">"),   QStringLiteral(">="),
            QStringLiteral("AND"), QStringLiteral("DIV"), QStringLiteral("MOD"),
            QStringLiteral("NOT"), QStringLiteral("OR"),  QStringLiteral("XOR")};
}

QStringList expressionOperatorButtons() {
    return {
        QStringLiteral("+"),   QStringLiteral("-"),   QStringLiteral("*"),  QStringLiteral("/"),
        QStringLiteral("^"),   QStringLiteral("("),   QStringLiteral(")"),  QStringLiteral(">"),
        QStringLiteral("<"),   QStringLiteral(">="),  QStringLiteral("<="), QStringLiteral("="),
        QStringLiteral("<>"),  QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("xor"),
        QStringLiteral("not"), QStringLiteral("div"), QStringLiteral("mod")};
}

// The list is built anew on each call and QObject::tr runs then, so Item is in the current
// language. predefinedExpressionText matches against that same text. For example, the folder file
// number item inserts lpad(to_string(<FOLDER_FILENO>), 3, '0'), which pads 7 to "007".
QList<TPredefinedExpression> predefinedExpressions() {
    return {
        {QObject::tr("File created date"),
         QStringLiteral("format_date_time(file_created(<FILE_PATH>), '%DATE_FORMAT%')")},
        {QObject::tr("File folder"), QStringLiteral("extract_file_dir(<FILE_PATH>)")},
        {QObject::tr("File last modified date"),
         QStringLiteral("format_date_time(file_last_modified(<FILE_PATH>), '%DATE_FORMAT%')")},
        {QObject::tr("File number in the file list of the prject"), QStringLiteral("<FILENO>")},
        {QObject::tr("File number within its folder (001, 002, ...)"),
         QStringLiteral("lpad(to_string(<FOLDER_FILENO>), 3, '0')")},
        {QObject::tr("File size in Kb"), QStringLiteral("round(file_size(<FILE_PATH>) / 1024)")},
        {QObject::tr("Photo or video date taken, else last modified date"),
         QStringLiteral("format_date_time(metadata('IMAGE_DATE_TAKEN', "
                        "file_last_modified(<FILE_PATH>)), '%DATE_FORMAT%')")},
    };
}

// Only some of the function items have an entry here, and all others fall through to the empty
// text.
QString expressionItemDescription(const QString& item) {
    // The table keeps the untranslated source texts. QT_TRANSLATE_NOOP only marks them for
    // extraction under the context "QObject", and QObject::tr below translates them in that same
    // context at lookup time.
    static const struct {
        const char* item;
        const char* description;
    } descriptions[] = {
        {"<GPS_LATITUDE>",
         QT_TRANSLATE_NOOP(
             "QObject", "Latitude where the photo was taken, in decimal degrees (south below 0)")},
        {"<GPS_LONGITUDE>",
         QT_TRANSLATE_NOOP(
             "QObject", "Longitude where the photo was taken, in decimal degrees (west below 0)")},
        {"<IMAGE_CAMERA_MAKE>",
         QT_TRANSLATE_NOOP("QObject", "Maker of the camera that took the photo")},
        {"<IMAGE_CAMERA_MODEL>",
         QT_TRANSLATE_NOOP("QObject", "Model of the camera that took the photo")},
        {"<IMAGE_DATE_TAKEN>",
         QT_TRANSLATE_NOOP("QObject",
                           "Date and time the photo or video was taken, for format_date_time")},
        {"<IMAGE_EXPOSURE>", QT_TRANSLATE_NOOP("QObject", "Exposure time in seconds, e.g. 1/250")},
        {"<IMAGE_FNUMBER>", QT_TRANSLATE_NOOP("QObject", "Aperture as an f-number, e.g. 2.8")},
        {"<IMAGE_FOCAL_LENGTH>", QT_TRANSLATE_NOOP("QObject", "Focal length in millimetres")},
        {"<IMAGE_HEIGHT>", QT_TRANSLATE_NOOP("QObject", "Picture height in pixels, as shown")},
        {"<IMAGE_ISO>", QT_TRANSLATE_NOOP("QObject", "ISO speed")},
        {"<IMAGE_LENS>", QT_TRANSLATE_NOOP("QObject", "Lens model")},
        {"<IMAGE_ORIENTATION>", QT_TRANSLATE_NOOP("QObject", "Exif orientation, 1 to 8")},
        {"<IMAGE_WIDTH>", QT_TRANSLATE_NOOP("QObject", "Picture width in pixels, as shown")},
        {"<MEDIA_BITRATE>", QT_TRANSLATE_NOOP("QObject", "Audio bit rate in kbit/s")},
        {"<MEDIA_DURATION>",
         QT_TRANSLATE_NOOP("QObject", "Length of a video or audio file in seconds")},
        {"metadata(Key, Default)",
         QT_TRANSLATE_NOOP("QObject",
                           "Any Exif, IPTC or XMP key or variable name of the file, else Default")},
    };
    // Linear search by exact, case-sensitive comparison of the whole item text. The first entry
    // that matches wins.
    for (const auto& d : descriptions)
        if (item == QLatin1String(d.item))
            return QObject::tr(d.description);
    return QString();
}

// Each call rebuilds the predefined list and searches it in order. The first item whose translated
// text equals item is used, and QString::replace swaps every occurrence of the mark. With
// datePattern "m/d/yy", "File folder" comes back unchanged, while "File created date" gives
// format_date_time(file_created(<FILE_PATH>), 'm/d/yy').
QString predefinedExpressionText(const QString& item, const QString& datePattern) {
    for (const TPredefinedExpression& predefined : predefinedExpressions()) {
        if (predefined.Item == item) {
            QString text = predefined.Expression;
            return text.replace(kDateFormatMark, datePattern);
        }
    }
    return QString();
}

// Trace of "d 'de' MMMM yyyy": d and the blank are copied, the quote at 2 finds its partner at 5
// and adds "de" in double quotes, and the rest is lowered. The result is d "de" mmmm yyyy.
QString expressionDatePattern(const QString& localePattern) {
    QString pattern;
    pattern.reserve(localePattern.size());
    for (qsizetype i = 0; i < localePattern.size(); ++i) {
        const QChar c = localePattern.at(i);
        // Double quotes of the locale pattern are dropped so that they cannot be confused with the
        // double quotes this function puts around literals.
        if (c == QLatin1Char('"'))
            continue;
        // Only text outside quotes is lowered. A literal keeps its case because it is copied with
        // mid below.
        if (c != QLatin1Char('\'')) {
            pattern += c.toLower();
            continue;
        }
        // A quoted literal; two quotes in a row stand for one quote, which a string literal of
        // the expression could not hold, so it is dropped.
        const qsizetype close = localePattern.indexOf(QLatin1Char('\''), i + 1);
        // An unclosed quote runs to the end of the pattern, so "h 'x" gives h "x".
        const qsizetype end = close < 0 ? localePattern.size() : close;
        // Two quotes in a row give close == i + 1, so nothing is added and both quotes vanish.
        if (end > i + 1)
            pattern += QLatin1Char('"') + localePattern.mid(i + 1, end - i - 1) + QLatin1Char('"');
        // The loop's ++i then steps past the closing quote. For an unclosed quote, i becomes the
        // size and the loop ends.
        i = end;
    }
    return pattern;
}

QString expressionKeywordText() {
    // Operators come first, then function names, and a comma follows each one; the list "a", "b"
    // becomes "a,b,". Two empty lists give just ",".
    return (operatorNames() + builtinFunctionNames()).join(QLatin1Char(',')) + QLatin1Char(',');
}

TExpressionInsertion expressionInsertion(const QString& editorText, int caret,
                                         const QString& item) {
    // end is the text length without trailing whitespace, counted by QChar::isSpace, so tabs and
    // line ends count as well as blanks. An all-blank text gives 0, and then no blank is ever
    // added.
    qsizetype end = editorText.size();
    while (end > 0 && editorText.at(end - 1).isSpace())
        --end;
    // A caret below 0 is taken as 0, which also fails the p > 1 test, so such an insertion never
    // gets a leading blank.
    const int p = std::max(caret, 0);
    TExpressionInsertion insertion{item, 0};
    const bool itemStartsWithBlank = !item.isEmpty() && item.front() == QLatin1Char(' ');
    // No blank is added when the caret is at offset 0 or 1, or when it lies in the trailing
    // whitespace past end. Trace for text "abs(x)+", caret 7, item "sqrt(x)": end is 7, the
    // character before is "+", so Text becomes " sqrt(x)".
    if (!itemStartsWithBlank && end > 0 && p > 1 && p <= end) {
        // Only blank, CR and LF stop the extra blank. A tab or any other character before the
        // caret still gets one.
        const QChar before = editorText.at(p - 1);
        if (before != QLatin1Char(' ') && before != QLatin1Char('\r') &&
            before != QLatin1Char('\n'))
            insertion.Text.prepend(QLatin1Char(' '));
    }
    // The search runs on Text after the blank was prepended, so the offset counts it. For "
    // sqrt(x)" the "(" is at 5 and CaretOffset is 6; for "date" it is 4.
    const qsizetype paren = insertion.Text.indexOf(QLatin1Char('('));
    insertion.CaretOffset = int(paren < 0 ? insertion.Text.size() : paren + 1);
    return insertion;
}

} // namespace zentavo::ui
