// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QStringView>

// The seventeen operators of the expression language and the comma-terminated name lists the
// language tests membership against.
namespace zentavo {

enum class OperatorGroup { None, Arithmetic, Logical, Comparison };

// Whether a name is in a comma-terminated list ("a,b,c,"): the name followed by a comma occurs at
// the start of the list or right after a comma. Without case sensitivity both sides are compared
// lower-cased; an empty name is never in a list.
bool nameInList(QStringView name, QStringView list, bool caseSensitive);

// The names of the operators, from "^" to "<=", as the language's table lists them.
QStringList operatorNames();

// Whether a token text names an operator. With case sensitivity only the lower-case spelling
// counts ("and", not "AND").
bool isOperatorName(QStringView text, bool caseSensitive);

// The precedence of an operator, matched without regard to case (8 for "^" down to 0 for "or");
// -1 for any other text.
int operatorPrecedence(QStringView text);

// The group of an operator, matched without regard to case; None for any other text.
OperatorGroup operatorGroup(QStringView text);

} // namespace zentavo
