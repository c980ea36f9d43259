// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/function_library.h"
#include "calc/regex_replace.h"

namespace zentavo {

namespace {

// Builds the error from the compile result; ErrorOffset is 0-based in the pattern as written, so
// an offset of 3 is reported as "position 4".
[[noreturn]] void patternFault(const FunctionCall& c, const TRegexPattern& pattern) {
    throw FunctionError{
        QStringLiteral("CalcErr-00024: Invalid regular expression in '%1' function: %2 at "
                       "position %3.")
            .arg(c.name, pattern.Error)
            .arg(pattern.ErrorOffset + 1)};
}

// Thrown when a match gave up after kRegexMatchLimit steps, which both callers detect as an
// invalid match or an empty optional.
[[noreturn]] void limitFault(const FunctionCall& c) {
    throw FunctionError{
        QStringLiteral("CalcErr-00027: The regular expression in '%1' function gave up after %2 "
                       "steps.")
            .arg(c.name)
            .arg(kRegexMatchLimit)};
}

// The pattern of argument 1, matched with case as written: (?i) in the pattern ignores it.
QRegularExpression pattern(const FunctionCall& c) {
    // Case-sensitive and not anchored, so the pattern may match anywhere in the text; the compiled
    // form also carries the step-limit prefix.
    TRegexPattern compiled = compileRegexPattern(c.string(1), true, false);
    if (!compiled.ok())
        patternFault(c, compiled);
    return std::move(compiled.Expression);
}

// The first match in the subject form of the text; throws at the step limit.
QRegularExpressionMatch firstMatch(const FunctionCall& c, const QRegularExpression& re,
                                   const QString& subject) {
    QRegularExpressionMatch match = re.match(subject);
    // An invalid match means the engine gave up at the step limit, not that nothing matched; a
    // plain miss is valid with hasMatch() false.
    if (!match.isValid())
        limitFault(c);
    return match;
}

TFunctionValue regexMatch(const FunctionCall& c) {
    const QString text = c.string(0);
    const QRegularExpression re = pattern(c);
    // The text is matched in subject form, so lone surrogates in it do not make the library refuse
    // the whole value.
    return booleanValue(firstMatch(c, re, toRegexSubject(text)).hasMatch());
}

TFunctionValue regexReplaceAll(const FunctionCall& c) {
    const QString text = c.string(0);
    const QRegularExpression re = pattern(c);
    // The template is checked against this pattern's groups once, so a reference to a missing
    // group fails here even when the text never matches.
    const TReplacementTemplate replacement =
        parseReplacementTemplate(c.string(2), re.captureCount(), re.namedCaptureGroups());
    if (!replacement.ok())
        throw FunctionError{
            QStringLiteral("CalcErr-00025: Invalid replacement in '%1' function: %2.")
                .arg(c.name, replacement.Error)};
    // The raw text goes in here because regexReplace does its own surrogate mapping; true asks for
    // every match to be replaced.
    std::optional<QString> replaced = regexReplace(text, re, replacement, true);
    if (!replaced)
        limitFault(c);
    return stringValue(std::move(*replaced));
}

// The group argument: a number, or the text of a number or a group's name.
int groupNumber(const FunctionCall& c, const QRegularExpression& re) {
    QString name;
    int group = -1;
    // A numeric argument is taken as the group number directly; its text is kept only for the
    // error message.
    if (c.type(2) == fptNumeric) {
        group = c.integer(2);
        name = QString::number(group);
    } else {
        name = c.string(2);
        bool isNumber = false;
        // Text such as "2" also means group 2. Any other text is looked up by name;
        // namedCaptureGroups holds empty entries for the whole match and unnamed groups, so an
        // empty name is sent straight to -1 rather than matching one of those.
        group = name.toInt(&isNumber);
        if (!isNumber)
            group = name.isEmpty() ? -1 : int(re.namedCaptureGroups().indexOf(name));
    }
    // Valid groups run from 0 (the whole match) to captureCount; for "(a)(b)" the range is 0 to 2,
    // so "3" or an unknown name is rejected.
    if (group < 0 || group > re.captureCount())
        throw FunctionError{
            QStringLiteral("CalcErr-00026: The pattern in '%1' function has no group '%2'.")
                .arg(c.name, name)};
    return group;
}

TFunctionValue regexExtract(const FunctionCall& c) {
    const QString text = c.string(0);
    const QRegularExpression re = pattern(c);
    // The group is checked before matching, so a bad group is an error even when the text does not
    // match.
    const int group = groupNumber(c, re);
    const QRegularExpressionMatch match = firstMatch(c, re, toRegexSubject(text));
    // With no match, or a group that took no part, the captured view is empty and the result is an
    // empty string; fromRegexSubject turns mapped code points back into the original lone
    // surrogates.
    return stringValue(fromRegexSubject(match.capturedView(group)));
}

} // namespace

void addRegexFunctions(FunctionTable& t) {
    t.insert(QStringLiteral("regex_match"), {2, {param("Str"), param("Pattern")}, regexMatch});
    t.insert(QStringLiteral("regex_replace"),
             {3, {param("Str"), param("Pattern"), param("Replacement")}, regexReplaceAll});
    t.insert(QStringLiteral("regex_extract"),
             {3, {param("Str"), param("Pattern"), param("Group", fptNumeric, "1")}, regexExtract});
}

} // namespace zentavo
