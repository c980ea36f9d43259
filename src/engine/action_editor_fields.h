// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/action_kind.h"
#include "engine/regex_action.h"

#include <QString>
#include <QStringView>

// The field values of the action editor, and how they become an action line and back.
namespace zentavo {

// Where the enumeration puts its number.
enum TSchemaMode { smPrefix, smSuffix, smReplace };

// The separator choices of the enumeration.
enum TSeparatorChoice { scNone, scSpace, scUnderscore, scPeriod, scOther };

struct TActionEditorFields {
    QString Extension; // code 0
    QString Schema;    // code 1
    TSchemaMode Mode = smReplace;
    TSeparatorChoice Separator = scNone;
    QString OtherSeparator; // the "Other:" edit, used with scOther
    QString SearchText;     // code 5
    QString Replacement;    // code 5
    bool CaseSensitive = false;
    QString Text;             // codes 6, 7
    QString Count;            // codes 8, 9
    QString Expression;       // code 10, in its one-line form
    TRegexActionFields Regex; // code 12
};

// The default field values of a new action (schema "0001").
TActionEditorFields defaultActionEditorFields();

// The line the editor writes for the kind and its field values; akNone or an unknown code gives
// an empty line.
QString encodeActionLine(TActionKind kind, const TActionEditorFields& fields);

// The field values the editor shows for a line opened as the given kind, read by the engine's
// position rules (with the editor's own trimming). Never fails: missing parts give the defaults.
TActionEditorFields decodeActionLine(QStringView line, TActionKind kind);

// The separator text of a choice ("" for none, " ", "_", ".", or the other text).
QString separatorText(TSeparatorChoice choice, const QString& otherText);
// The choice that shows a separator text; any text but "", " ", "_" and "." is scOther.
TSeparatorChoice separatorChoice(QStringView separator);

} // namespace zentavo
