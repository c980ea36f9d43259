// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

// What the main window derives from the description texts of the edit history: the number of a
// command type and the captions of its Undo and Redo commands.
namespace zentavo {

class TZentavoProject;

// The kinds of edit commands, in the order of their type numbers.
enum class TUndoCommandKind {
    InvertBooleanProperty,
    ChangeIntegerProperty,
    ChangeStringProperty,
    SetFiles,
    AddFiles,
    RemoveFiles,
    RemoveAllFiles,
    ReplaceAction,
    SetActions,
    AddActions,
    RemoveActions,
    RemoveAllActions,
    ReplaceExtAction,
    SetExtActions,
    AddExtActions,
    RemoveExtActions,
    RemoveAllExtActions,
    ApplyRules,
    Unknown,
};

// The kind of command named by "Type" in the description text (its last group part when several
// are joined by "|"), letter case ignored; Unknown for any other text.
TUndoCommandKind undoCommandKind(QStringView description);

// The number of the command type named by "Type" in the description text (its last group part
// when several are joined by "|"), letter case ignored: 0 to 16, and 0 for any other text.
int commandTypeOf(QStringView description);

// The value of a name in the last "|" part of a description text, whose pairs are separated by
// ";" (the name's letter case ignored); empty when the name is not there.
QStringView undoDataValue(QStringView description, QLatin1StringView name);

// The caption of an edit from its description text, e.g. «Change TargetDir» or «Add Files»;
// empty for a text without a known type.
QString undoRedoCaption(QStringView description);

// The Undo menu caption: «Undo (Change TargetDir)» while there is something to undo, else
// «Undo».
QString undoCaption(const TZentavoProject& project);

// The Redo menu caption, in the same form from the most recently undone edit.
QString redoCaption(const TZentavoProject& project);

} // namespace zentavo
