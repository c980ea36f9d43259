// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// What the text-changing action kinds do to a name or extension part. Case changes follow the
// user's locale (QLocale()).
namespace zentavo {

// The whole text in upper (lower) case by the user's locale. Never fails.
QString toUpperCase(QStringView value);
QString toLowerCase(QStringView value);
// The first character (a whole surrogate pair) in upper case, the rest unchanged; empty stays
// empty. Never fails.
QString firstToUpper(QStringView value);

// Every occurrence of the search text replaced, scanning left to right and never searching the
// inserted text again. Without the case flag the search ignores letter case by the user's
// locale. An empty search text leaves the value unchanged. Never fails.
QString replaceSubstring(QStringView value, QStringView search, QStringView replacement,
                         bool caseSensitive);

// The value without its first (last) count characters; a count of 0 or less keeps the value, a
// count of its length or more empties it. Never fails.
QString cutPrefix(QStringView value, int count);
QString cutSuffix(QStringView value, int count);

} // namespace zentavo
