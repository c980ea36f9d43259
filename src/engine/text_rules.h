// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// Small text rules the action lines and the name computation share.
namespace zentavo {

// The text without blanks and control characters (codes up to 32) at both ends. Never fails.
QString trimBlanks(QStringView text);
// The same part of the text, as a view.
QStringView blanksTrimmed(QStringView text);

// The text with ASCII letters upper-cased and every other unit kept, so positions stay valid.
// Never fails.
QString asciiUpper(QStringView text);

// The integer a text holds: leading blanks, an optional sign, then decimal digits only, within
// the 32-bit range. Anything else gives no value.
std::optional<int> integerParameter(QStringView text);

// "'%s' is not a valid integer value" with the text in place of %s.
QString invalidIntegerMessage(QStringView text);

} // namespace zentavo
