// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/undo_redo.h"
#include "project/project_error.h"

#include <QStringList>

namespace zentavo {

int TUndoRedoCommandGroup::Execute() {
    // A member that throws stops the loop, so later members never run; the return value counts
    // members and ignores their own results.
    for (const IktUndoRedoCommandPtr& command : FList) {
        command->Execute();
    }
    return int(FList.size());
}

void TUndoRedoCommandGroup::Undo() {
    // FCanRedo is false after construction and after Redo and true after Undo, so Undo and Redo
    // must alternate.
    if (FCanRedo) {
        throw ProjectError(QStringLiteral("TUndoRedoCommandGroup.Undo already called"));
    }
    // Reverse order, so each member is undone in the state that the undoing of later members left.
    for (auto it = FList.rbegin(); it != FList.rend(); ++it) {
        (*it)->Undo();
    }
    // Set only after the loop, so a member that throws leaves the flag as it was.
    FCanRedo = true;
}

void TUndoRedoCommandGroup::Redo() {
    if (!FCanRedo) {
        throw ProjectError(
            QStringLiteral("Must call TUndoRedoCommandGroup.Undo before calling Redo."));
    }
    for (const IktUndoRedoCommandPtr& command : FList) {
        command->Redo();
    }
    FCanRedo = false;
}

QString TUndoRedoCommandGroup::GetData() const {
    QStringList parts;
    for (const IktUndoRedoCommandPtr& command : FList) {
        QString text = command->GetData().trimmed();
        // Skipping blank texts keeps the result free of empty parts such as "||".
        if (!text.isEmpty()) {
            parts.append(std::move(text));
        }
    }
    return parts.join(FDataDelimiter);
}

void TUndoRedoManager::Clear() {
    FTransactLevel = 0;
    FTransaction.reset();
    FUndoList.clear();
    FRedoList.clear();
}

void TUndoRedoManager::BeginTransaction() {
    // Post-increment: only the step from 0 to 1 creates a group, and nested transactions add to
    // that same group.
    if (FTransactLevel++ == 0) {
        FTransaction = std::make_shared<TUndoRedoCommandGroup>();
    }
}

void TUndoRedoManager::EndTransaction() {
    --FTransactLevel;
    if (FTransactLevel == 0) {
        // A group that got no commands is discarded, and the redo stack is emptied only when a
        // real edit is filed, so an empty transaction keeps the redo history.
        if (FTransaction && !FTransaction->UndoRedoCommands().empty()) {
            FRedoList.clear();
            FUndoList.push_back(FTransaction);
        }
        FTransaction.reset();
    } else if (FTransactLevel < 0) {
        // The level is reset before throwing, so the manager stays usable after an unmatched
        // EndTransaction.
        FTransactLevel = 0;
        throw ProjectError(
            QStringLiteral("Unmatched TUndoRedoManager.BeginTransaction and EndTransaction"));
    }
}

void TUndoRedoManager::AddCommand(IktUndoRedoCommandPtr command) {
    if (!FTransaction) {
        throw ProjectError(QStringLiteral("TUndoRedoManager.AddCommand needs an open transaction"));
    }
    FTransaction->Add(std::move(command));
}

void TUndoRedoManager::ExecCommand(IktUndoRedoCommandPtr command) {
    if (InTransaction()) {
        // Inside a transaction the command is only queued; it runs when the caller calls
        // ExecCommandGroup.
        AddCommand(std::move(command));
        return;
    }
    BeginTransaction();
    try {
        // The command is copied, not moved, because it is still used on the next line; adding it
        // before running it lets the catch below file it as done.
        AddCommand(command);
        command->Execute();
    } catch (...) {
        EndTransaction();
        throw;
    }
    EndTransaction();
}

int TUndoRedoManager::ExecCommandGroup() {
    return FTransaction ? FTransaction->Execute() : 0;
}

void TUndoRedoManager::Undo(int UndoCount) {
    if (FTransactLevel != 0) {
        throw ProjectError(QStringLiteral("Cannot undo while in Transaction"));
    }
    for (int i = 0; i < UndoCount && !FUndoList.empty(); ++i) {
        // The group moves to the redo stack before its Undo runs, so a group whose Undo throws
        // stays there.
        TUndoRedoCommandGroupPtr group = std::move(FUndoList.back());
        FUndoList.pop_back();
        FRedoList.push_back(group);
        group->Undo();
    }
}

void TUndoRedoManager::Redo(int RedoCount) {
    if (FTransactLevel != 0) {
        throw ProjectError(QStringLiteral("Cannot Redo while in Transaction"));
    }
    for (int i = 0; i < RedoCount && !FRedoList.empty(); ++i) {
        // Mirrors Undo: the group is back on the undo stack before its Redo runs.
        TUndoRedoCommandGroupPtr group = std::move(FRedoList.back());
        FRedoList.pop_back();
        FUndoList.push_back(group);
        group->Redo();
    }
}

} // namespace zentavo
