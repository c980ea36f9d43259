// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/project_commands.h"
#include "project/zentavo_project.h"

// The project's list operations and its Undo and Redo, each recorded in the history.
namespace zentavo {

// Each list edit below builds its command with this project and hands it to record.
void TZentavoProject::ReplaceAction(const QString& AAction, int AActionIndex) {
    record(std::make_shared<TReplaceActionCommand>(this, AAction, AActionIndex));
}

void TZentavoProject::SetActions(const QStringList& AActionList) {
    record(std::make_shared<TSetActionsCommand>(this, AActionList));
}

void TZentavoProject::AddActions(const QStringList& AActionList) {
    record(std::make_shared<TAddActionsCommand>(this, AActionList));
}

void TZentavoProject::RemoveActions(const QStringList& AActionList) {
    record(std::make_shared<TRemoveActionsCommand>(this, AActionList));
}

void TZentavoProject::RemoveAllActions() {
    record(std::make_shared<TRemoveAllActionsCommand>(this));
}

void TZentavoProject::ReplaceExtAction(const QString& AAction, int AActionIndex) {
    record(std::make_shared<TReplaceExtActionCommand>(this, AAction, AActionIndex));
}

void TZentavoProject::SetExtActions(const QStringList& AActionList) {
    record(std::make_shared<TSetExtActionsCommand>(this, AActionList));
}

void TZentavoProject::AddExtActions(const QStringList& AActionList) {
    record(std::make_shared<TAddExtActionsCommand>(this, AActionList));
}

void TZentavoProject::RemoveExtActions(const QStringList& AActionList) {
    record(std::make_shared<TRemoveExtActionsCommand>(this, AActionList));
}

void TZentavoProject::RemoveAllExtActions() {
    record(std::make_shared<TRemoveAllExtActionsCommand>(this));
}

// Both action lists and Renaming go into one command, so a single Undo restores all three.
void TZentavoProject::ApplyRules(const QStringList& AActionList, const QStringList& AExtActionList,
                                 bool ARenaming) {
    record(std::make_shared<TApplyRulesCommand>(this, AActionList, AExtActionList, ARenaming));
}

// AUndoRedoReloadList is stored on the command, where UndoRedoReloadList reads it.
void TZentavoProject::SetFiles(const QStringList& AFileList, bool AUndoRedoReloadList) {
    record(std::make_shared<TSetFilesCommand>(this, AFileList, AUndoRedoReloadList));
}

void TZentavoProject::AddFiles(const QStringList& AFileList) {
    record(std::make_shared<TAddFilesCommand>(this, AFileList));
}

void TZentavoProject::RemoveFiles(const QStringList& AFileList) {
    record(std::make_shared<TRemoveFilesCommand>(this, AFileList));
}

void TZentavoProject::RemoveAllFiles() {
    record(std::make_shared<TRemoveAllFilesCommand>(this));
}

// Does nothing, and emits nothing, when there is nothing to undo. The data is read from the last
// command before it is undone, so OnUndoRedo carries the "Type=..." text of the edit this step
// reverses, followed by OnUndoRedoChange.
void TZentavoProject::Undo() {
    if (!CanUndo()) {
        return;
    }
    const QString data = FUndoRedoManager.UndoList().back()->GetData();
    FUndoRedoManager.Undo(1);
    Q_EMIT OnUndoRedo(this, data);
    Q_EMIT OnUndoRedoChange(this);
}

// Mirrors Undo, taking the data from the last command of the redo list before redoing it.
void TZentavoProject::Redo() {
    if (!CanRedo()) {
        return;
    }
    const QString data = FUndoRedoManager.RedoList().back()->GetData();
    FUndoRedoManager.Redo(1);
    Q_EMIT OnUndoRedo(this, data);
    Q_EMIT OnUndoRedoChange(this);
}

} // namespace zentavo
