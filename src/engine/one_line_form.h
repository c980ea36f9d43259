// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The one-line form in which multi-line expression texts live inside an action line or a
// project property. Both directions run on the calculator's tokenizer, keeping blanks and
// comments; an unterminated string literal ends the conversion there and drops the rest.
namespace zentavo {

// CR, LF and TAB become the escapes \r, \n and \t between tokens and inside comments, and
// "' + char(13) + '" (10, 9) inside string literals. The blanks after the last token are dropped.
QString ToOneLine(QStringView text);

// The escapes \r, \n and \t between tokens become CR, LF and TAB again; escapes inside string
// literals and comments stay. The blanks after the last token are dropped.
QString FromOneLine(QStringView text);

} // namespace zentavo
