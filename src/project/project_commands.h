// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "project/list_edits.h"
#include "project/undo_redo.h"
#include "project/zentavo_project.h"

#include <QString>
#include <QStringList>

// The edit commands of the project. Each holds the project and its own data; with no project
// it does nothing. Property commands address the property by name and swap values, so Execute,
// Undo and Redo are one operation; list commands change a list and then rebuild its text once.
namespace zentavo {

class TProjectCommand : public IktUndoRedoCommand {
protected:
    explicit TProjectCommand(TZentavoProject* AProject) : FProject(AProject) {}
    TZentavoProject* FProject;
};

// ---- property commands

class TChangeStringPropertyCommand : public TProjectCommand {
public:
    TChangeStringPropertyCommand(TZentavoProject* AProject, QString APropertyName, QString AValue);
    // Swap the project's value with the stored one; throw ProjectError for an unknown name.
    int Execute() override;
    void Undo() override { Execute(); }
    void Redo() override { Execute(); }
    QString GetData() const override;

private:
    QString FPropertyName;
    QString FValue;
};

class TChangeIntegerPropertyCommand : public TProjectCommand {
public:
    TChangeIntegerPropertyCommand(TZentavoProject* AProject, QString APropertyName, int AValue);
    int Execute() override;
    void Undo() override { Execute(); }
    void Redo() override { Execute(); }
    QString GetData() const override;

private:
    QString FPropertyName;
    int FValue;
};

class TInvertBooleanPropertyCommand : public TProjectCommand {
public:
    TInvertBooleanPropertyCommand(TZentavoProject* AProject, QString APropertyName);
    int Execute() override;
    void Undo() override { Execute(); }
    void Redo() override { Execute(); }
    QString GetData() const override;

private:
    QString FPropertyName;
};

// ---- list commands, generic over the list they edit

class TListCommand : public TProjectCommand {
public:
    QString GetData() const override { return QStringLiteral("Type=") + FType; }

protected:
    TListCommand(TZentavoProject* AProject, TProjectListKind AKind, QString AType)
        : TProjectCommand(AProject), FKind(AKind), FType(std::move(AType)) {}
    // Runs the change on the project's list, then rebuilds the list's text once.
    template <typename Change> void change(Change&& apply);

    TProjectListKind FKind;
    QString FType;
};

class TReplaceListEntryCommand : public TListCommand {
public:
    // Exchanges the entry at the index with the stored line. Throws ProjectError for an index
    // outside the list.
    int Execute() override;
    void Undo() override { Execute(); }
    void Redo() override { Execute(); }
    QString GetData() const override;

protected:
    TReplaceListEntryCommand(TZentavoProject* AProject, TProjectListKind AKind, QString AType,
                             QString AAction, int AActionIndex);

private:
    QString FAction;
    int FActionIndex;
};

class TSetListCommand : public TListCommand {
public:
    // Exchanges the project's list with the stored one (an empty stored list changes nothing).
    int Execute() override;
    void Undo() override;
    void Redo() override { Undo(); }

protected:
    TSetListCommand(TZentavoProject* AProject, TProjectListKind AKind, QString AType,
                    QStringList ALines);

private:
    QStringList FLines;
    bool FExchanged = false;
};

class TAddListCommand : public TListCommand {
public:
    int Execute() override;
    // Deletes, for each stored line in order, the first entry equal to it by the platform's rule.
    void Undo() override;
    void Redo() override { Execute(); }

protected:
    TAddListCommand(TZentavoProject* AProject, TProjectListKind AKind, QString AType,
                    QStringList ALines);

private:
    QStringList FLines;
};

class TRemoveListCommand : public TListCommand {
public:
    // Deletes the entries at the stored positions. Throws ProjectError, changing nothing, for a
    // malformed entry, a repeated position or a position outside the list.
    int Execute() override;
    // Puts the lines back at their positions.
    void Undo() override;
    void Redo() override { Execute(); }

protected:
    TRemoveListCommand(TZentavoProject* AProject, TProjectListKind AKind, QString AType,
                       QStringList AEntries);

private:
    // Const, so that reading an entry never copies a list shared with the caller.
    const QStringList FEntries;
    // The entries parsed (by the first Execute): positions in ascending order and their lines.
    std::vector<PositionedLine> FLines;
    bool FParsed = false;
    bool FApplied = false;
};

class TRemoveAllListCommand : public TListCommand {
public:
    int Execute() override;
    void Undo() override;
    void Redo() override { Execute(); }

protected:
    TRemoveAllListCommand(TZentavoProject* AProject, TProjectListKind AKind, QString AType)
        : TListCommand(AProject, AKind, std::move(AType)) {}

private:
    QStringList FLines;
};

// ---- the commands of the file-name actions, the extension actions and the files

class TReplaceActionCommand : public TReplaceListEntryCommand {
public:
    TReplaceActionCommand(TZentavoProject* AProject, QString AAction, int AActionIndex)
        : TReplaceListEntryCommand(AProject, TProjectListKind::FilenameActions,
                                   QStringLiteral("ReplaceAction"), std::move(AAction),
                                   AActionIndex) {}
};

class TReplaceExtActionCommand : public TReplaceListEntryCommand {
public:
    TReplaceExtActionCommand(TZentavoProject* AProject, QString AAction, int AActionIndex)
        : TReplaceListEntryCommand(AProject, TProjectListKind::ExtensionActions,
                                   QStringLiteral("ReplaceExtAction"), std::move(AAction),
                                   AActionIndex) {}
};

// The rules of a preset put in place of the project's in one edit: both action lists (an empty
// list included) and the main action. Execute, Undo and Redo exchange them with the stored ones.
class TApplyRulesCommand : public TProjectCommand {
public:
    TApplyRulesCommand(TZentavoProject* AProject, QStringList AActions, QStringList AExtActions,
                       bool ARenaming)
        : TProjectCommand(AProject), FActions(std::move(AActions)),
          FExtActions(std::move(AExtActions)), FRenaming(ARenaming) {}
    int Execute() override;
    void Undo() override { Execute(); }
    void Redo() override { Execute(); }
    QString GetData() const override { return QStringLiteral("Type=ApplyRules"); }

private:
    QStringList FActions;
    QStringList FExtActions;
    bool FRenaming;
};

class TSetActionsCommand : public TSetListCommand {
public:
    TSetActionsCommand(TZentavoProject* AProject, QStringList AActions)
        : TSetListCommand(AProject, TProjectListKind::FilenameActions, QStringLiteral("SetActions"),
                          std::move(AActions)) {}
};

class TSetExtActionsCommand : public TSetListCommand {
public:
    TSetExtActionsCommand(TZentavoProject* AProject, QStringList AActions)
        : TSetListCommand(AProject, TProjectListKind::ExtensionActions,
                          QStringLiteral("SetExtActions"), std::move(AActions)) {}
};

class TSetFilesCommand : public TSetListCommand {
public:
    TSetFilesCommand(TZentavoProject* AProject, QStringList AFileNames, bool AUndoRedoReloadList)
        : TSetListCommand(AProject, TProjectListKind::Files, QStringLiteral("SetFiles"),
                          std::move(AFileNames)),
          FUndoRedoReloadList(AUndoRedoReloadList) {}
    bool UndoRedoReloadList() const { return FUndoRedoReloadList; }

private:
    bool FUndoRedoReloadList;
};

class TAddActionsCommand : public TAddListCommand {
public:
    TAddActionsCommand(TZentavoProject* AProject, QStringList AActions)
        : TAddListCommand(AProject, TProjectListKind::FilenameActions, QStringLiteral("AddActions"),
                          std::move(AActions)) {}
};

class TAddExtActionsCommand : public TAddListCommand {
public:
    TAddExtActionsCommand(TZentavoProject* AProject, QStringList AActions)
        : TAddListCommand(AProject, TProjectListKind::ExtensionActions,
                          QStringLiteral("AddExtActions"), std::move(AActions)) {}
};

class TAddFilesCommand : public TAddListCommand {
public:
    TAddFilesCommand(TZentavoProject* AProject, QStringList AFileNames)
        : TAddListCommand(AProject, TProjectListKind::Files, QStringLiteral("AddFiles"),
                          std::move(AFileNames)) {}
};

class TRemoveActionsCommand : public TRemoveListCommand {
public:
    TRemoveActionsCommand(TZentavoProject* AProject, QStringList AActions)
        : TRemoveListCommand(AProject, TProjectListKind::FilenameActions,
                             QStringLiteral("RemoveActions"), std::move(AActions)) {}
};

class TRemoveExtActionsCommand : public TRemoveListCommand {
public:
    TRemoveExtActionsCommand(TZentavoProject* AProject, QStringList AActions)
        : TRemoveListCommand(AProject, TProjectListKind::ExtensionActions,
                             QStringLiteral("RemoveExtActions"), std::move(AActions)) {}
};

class TRemoveFilesCommand : public TRemoveListCommand {
public:
    TRemoveFilesCommand(TZentavoProject* AProject, QStringList AFileNames)
        : TRemoveListCommand(AProject, TProjectListKind::Files, QStringLiteral("RemoveFiles"),
                             std::move(AFileNames)) {}
};

class TRemoveAllActionsCommand : public TRemoveAllListCommand {
public:
    explicit TRemoveAllActionsCommand(TZentavoProject* AProject)
        : TRemoveAllListCommand(AProject, TProjectListKind::FilenameActions,
                                QStringLiteral("RemoveAllActions")) {}
};

class TRemoveAllExtActionsCommand : public TRemoveAllListCommand {
public:
    explicit TRemoveAllExtActionsCommand(TZentavoProject* AProject)
        : TRemoveAllListCommand(AProject, TProjectListKind::ExtensionActions,
                                QStringLiteral("RemoveAllExtActions")) {}
};

class TRemoveAllFilesCommand : public TRemoveAllListCommand {
public:
    explicit TRemoveAllFilesCommand(TZentavoProject* AProject)
        : TRemoveAllListCommand(AProject, TProjectListKind::Files,
                                QStringLiteral("RemoveAllFiles")) {}
};

} // namespace zentavo
