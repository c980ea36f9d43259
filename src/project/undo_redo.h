// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>
#include <vector>

// A general command-pattern edit history: commands are collected into groups by transactions,
// and the manager keeps the done groups and the undone groups as two stacks.
namespace zentavo {

class IktUndoRedoCommand {
public:
    virtual ~IktUndoRedoCommand() = default;
    // Performs the command the first time.
    virtual int Execute() = 0;
    // Performs it again after an undo.
    virtual void Redo() = 0;
    // Takes it back.
    virtual void Undo() = 0;
    // The description text: name=value pairs separated by ";".
    virtual QString GetData() const = 0;
};

using IktUndoRedoCommandPtr = std::shared_ptr<IktUndoRedoCommand>;

class TUndoRedoCommandGroup : public IktUndoRedoCommand {
public:
    // Runs every member in order and returns their number; a member's error propagates.
    int Execute() override;
    // Undoes the members from the last to the first. Throws ProjectError when already undone.
    void Undo() override;
    // Redoes the members from the first to the last. Throws ProjectError unless undone before.
    void Redo() override;
    // The members' description texts, trimmed, empty ones left out, joined by DataDelimiter.
    QString GetData() const override;

    void Add(IktUndoRedoCommandPtr command) { FList.push_back(std::move(command)); }
    const std::vector<IktUndoRedoCommandPtr>& UndoRedoCommands() const { return FList; }
    QChar DataDelimiter() const { return FDataDelimiter; }
    void SetDataDelimiter(QChar delimiter) { FDataDelimiter = delimiter; }

private:
    std::vector<IktUndoRedoCommandPtr> FList;
    bool FCanRedo = false;
    QChar FDataDelimiter = QLatin1Char('|');
};

using TUndoRedoCommandGroupPtr = std::shared_ptr<TUndoRedoCommandGroup>;

class TUndoRedoManager {
public:
    // Empties both stacks and forgets any open transaction.
    void Clear();
    // Opens a (nested) transaction; the outermost one starts a new group.
    void BeginTransaction();
    // Closes a transaction; closing the outermost one files a non-empty group as done and empties
    // the redo stack. Throws ProjectError when no transaction is open.
    void EndTransaction();
    // Adds a command to the open transaction's group without running it. Throws ProjectError
    // when no transaction is open.
    void AddCommand(IktUndoRedoCommandPtr command);
    // Outside a transaction runs the command as a group of its own, which enters the history
    // even when the command throws (the error then propagates). Inside one only adds it.
    void ExecCommand(IktUndoRedoCommandPtr command);
    // Runs the open transaction's group and returns its number of members (0 without one).
    int ExecCommandGroup();
    // Undoes up to UndoCount groups, newest first. Throws ProjectError inside a transaction.
    void Undo(int UndoCount = 1);
    // Redoes up to RedoCount groups, most recently undone first. Throws ProjectError inside a
    // transaction.
    void Redo(int RedoCount = 1);

    bool InTransaction() const { return FTransactLevel > 0; }
    bool CanUndo() const { return !FUndoList.empty(); }
    bool CanRedo() const { return !FRedoList.empty(); }
    // Done groups, oldest first.
    const std::vector<TUndoRedoCommandGroupPtr>& UndoList() const { return FUndoList; }
    // Undone groups, in the order they were undone.
    const std::vector<TUndoRedoCommandGroupPtr>& RedoList() const { return FRedoList; }

private:
    std::vector<TUndoRedoCommandGroupPtr> FUndoList;
    std::vector<TUndoRedoCommandGroupPtr> FRedoList;
    int FTransactLevel = 0;
    TUndoRedoCommandGroupPtr FTransaction;
};

} // namespace zentavo
