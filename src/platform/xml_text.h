// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Text as XML 1.0 requires it, the one rule for every XML the program writes (logs, the settings
// report, exports). File names here may hold any character, also those XML cannot carry.
namespace zentavo::platform {

// The text as character data: "&", "<" and ">" as entities, in an attribute value also the
// double quote; every character XML cannot hold (control characters other than tab, line feed
// and carriage return, U+FFFE, U+FFFF, a lone surrogate such as an escaped byte of a file name)
// as U+FFFD. Never fails.
QString xmlText(QStringView text, bool inAttribute = false);

// The text with only the characters XML cannot hold replaced by U+FFFD, for writers that escape
// the rest by their own table. Never fails.
QString xmlCharacters(QStringView text);

} // namespace zentavo::platform
