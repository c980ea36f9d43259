// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the expression builder offers to insert, and how an inserted item meets the text around
// the caret. Free of widgets, so that tests call them directly.
namespace zentavo::ui {

// The items of the "Available functions" list, in display order.
QStringList expressionFunctionItems();
// A one-line description of an item of the "Available functions" list, translated; empty for
// items without one.
QString expressionItemDescription(const QString& item);
// The items of the "Operators" list, in display order.
QStringList expressionOperatorItems();
// The operators of the row of buttons above the lists.
QStringList expressionOperatorButtons();

struct TPredefinedExpression {
    QString Item;       // the list text
    QString Expression; // what Add inserts, "%DATE_FORMAT%" still in it
};
// The items of the "Predefined expressions" list, in display order.
QList<TPredefinedExpression> predefinedExpressions();

// The expression a predefined item inserts, with every "%DATE_FORMAT%" replaced by datePattern;
// an unknown item gives the empty text.
QString predefinedExpressionText(const QString& item, const QString& datePattern);

// The date pattern format_date_time reads for a date pattern in the locale's language ("M/d/yy"
// gives "m/d/yy"): letters outside quotes in lower case, quoted literals in double quotes, so
// that the pattern fits between the single quotes of a string literal. Never fails.
QString expressionDatePattern(const QString& localePattern);

// The keywords of the highlighter: the calculator's operators and the names of its function
// table, each followed by a comma.
QString expressionKeywordText();

// An item placed into the editor text at the caret.
struct TExpressionInsertion {
    QString Text;    // the text to insert, with a blank in front when one is needed
    int CaretOffset; // where the caret goes, counted from the start of Text
};

// Where and how an item goes in: a blank in front when the item does not begin with one, the
// text without its trailing blanks is not empty, the caret (0-based offset, below 0 taken as 0)
// lies after its second character and not beyond its end, and the character before the caret is
// no blank, CR or LF; the caret then goes right after the first "(" of the item (at its end
// without one). Never fails.
TExpressionInsertion expressionInsertion(const QString& editorText, int caret, const QString& item);

} // namespace zentavo::ui
