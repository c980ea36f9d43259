// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The kinds of renaming actions. A kind's code is its position in the extension-action
// chooser; the file-name chooser offers the same kinds without code 0.
namespace zentavo {

enum TActionKind : int {
    akNone = -1, // a line that is no action: the value passes through unchanged
    akChangeExtension = 0,
    akUseNumericSchema = 1,
    akToUpper = 2,
    akToLower = 3,
    akFirstToUpper = 4,
    akReplaceSubstring = 5,
    akAddPrefix = 6,
    akAddSuffix = 7,
    akCutPrefix = 8,
    akCutSuffix = 9,
    akExpression = 10,
    akCyrillicToTranslit = 11,
    akRegexReplace = 12,
};

inline constexpr int kActionKindCount = 13;

// The keyword that starts a line of the kind ("USE_NUMERIC_SCHEMA"); empty for akNone or an
// unknown code.
QString actionKeyword(TActionKind kind);
// The chooser text of the kind ("Use enumeration"); empty for akNone or an unknown code.
QString actionDisplayText(TActionKind kind);
// Whether the kind is offered for the file-name list (every kind but akChangeExtension).
bool isFileNameActionKind(TActionKind kind);

// The kind the action editor opens for a line's "Type" column: its upper-cased text compared
// with the keywords; anything unknown, "CHANGE_EXTENSION" included, gives akChangeExtension.
TActionKind actionKindForEditor(QStringView typeColumn);

// The kind the engine runs for a line, tested in a fixed order on the upper-cased line;
// "CHANGE_EXTENSION" counts only in the extension list. A line that is no action gives akNone.
TActionKind recognizeAction(QStringView line, bool isExtensionAction);

} // namespace zentavo
