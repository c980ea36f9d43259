// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/project_commands.h"
#include "project/project_error.h"

#include <utility>

namespace zentavo {

// The commands' way into the project's lists, which nothing else may change behind the
// project's back.
class TProjectListAccess {
public:
    // This returns the project's own list, so every change happens in place.
    static QStringList& list(TZentavoProject& project, TProjectListKind kind) {
        return project.mutableList(kind);
    }
    // Each change is followed by this notification for the list's kind.
    static void changed(TZentavoProject& project, TProjectListKind kind) {
        project.listChanged(kind);
    }
};

// Without a project nothing happens. If apply throws, the change notification is skipped.
template <typename Change> void TListCommand::change(Change&& apply) {
    if (!FProject) {
        return;
    }
    apply(TProjectListAccess::list(*FProject, FKind));
    TProjectListAccess::changed(*FProject, FKind);
}

TReplaceListEntryCommand::TReplaceListEntryCommand(TZentavoProject* AProject,
                                                   TProjectListKind AKind, QString AType,
                                                   QString AAction, int AActionIndex)
    : TListCommand(AProject, AKind, std::move(AType)), FAction(std::move(AAction)),
      FActionIndex(AActionIndex) {}

// Swapping keeps the old entry in FAction, so a second Execute puts it back. A bad index throws
// before anything changes.
int TReplaceListEntryCommand::Execute() {
    change([this](QStringList& list) {
        if (FActionIndex < 0 || FActionIndex >= list.size()) {
            throw ProjectError(QStringLiteral("List index out of bounds (%1)").arg(FActionIndex));
        }
        std::swap(list[FActionIndex], FAction);
    });
    return 0;
}

// For example "Type=X;ActionIndex=3".
QString TReplaceListEntryCommand::GetData() const {
    return QStringLiteral("Type=") + FType + QStringLiteral(";ActionIndex=") +
           QString::number(FActionIndex);
}

TSetListCommand::TSetListCommand(TZentavoProject* AProject, TProjectListKind AKind, QString AType,
                                 QStringList ALines)
    : TListCommand(AProject, AKind, std::move(AType)), FLines(std::move(ALines)) {}

int TSetListCommand::Execute() {
    // Setting an empty list is no edit, and its undo must not empty the project's list.
    FExchanged = !FLines.isEmpty();
    if (FExchanged) {
        // The swap leaves the old list in FLines, where Undo swaps it back.
        change([this](QStringList& list) { list.swap(FLines); });
    }
    return 0;
}

void TSetListCommand::Undo() {
    if (FExchanged) {
        change([this](QStringList& list) { list.swap(FLines); });
    }
}

TAddListCommand::TAddListCommand(TZentavoProject* AProject, TProjectListKind AKind, QString AType,
                                 QStringList ALines)
    : TListCommand(AProject, AKind, std::move(AType)), FLines(std::move(ALines)) {}

int TAddListCommand::Execute() {
    change([this](QStringList& list) { list.append(FLines); });
    return 0;
}

void TAddListCommand::Undo() {
    // For each added line, this removes the first equal entry by the platform's rule for list
    // entries.
    change([this](QStringList& list) { removeFirstMatches(list, FLines); });
}

TRemoveListCommand::TRemoveListCommand(TZentavoProject* AProject, TProjectListKind AKind,
                                       QString AType, QStringList AEntries)
    : TListCommand(AProject, AKind, std::move(AType)), FEntries(std::move(AEntries)) {}

// The entries are parsed only once and the result is kept for later runs. A parse error throws
// before any change and leaves FParsed false.
int TRemoveListCommand::Execute() {
    if (!FParsed) {
        FLines = parsePositionedLines(FEntries);
        FParsed = true;
    }
    change([this](QStringList& list) { removeAtPositions(list, FLines); });
    // This is reached only when the removal did not throw.
    FApplied = true;
    return 0;
}

void TRemoveListCommand::Undo() {
    // A removal that failed changed nothing, so there is nothing to put back.
    if (FApplied) {
        change([this](QStringList& list) { insertAtPositions(list, FLines); });
        FApplied = false;
    }
}

int TRemoveAllListCommand::Execute() {
    // This takes the whole list into FLines, and Undo moves it back.
    change([this](QStringList& list) { FLines = std::move(list); });
    return 0;
}

void TRemoveAllListCommand::Undo() {
    change([this](QStringList& list) { list = std::move(FLines); });
}

// This exchanges both action lists and the renaming flag with the stored ones, so running it again
// restores the earlier state.
int TApplyRulesCommand::Execute() {
    if (!FProject) {
        return 0;
    }
    for (auto [kind, lines] : {std::pair{TProjectListKind::FilenameActions, &FActions},
                               std::pair{TProjectListKind::ExtensionActions, &FExtActions}}) {
        TProjectListAccess::list(*FProject, kind).swap(*lines);
        TProjectListAccess::changed(*FProject, kind);
    }
    const bool renaming = FProject->Renaming();
    // SetRenaming runs while a TProjectLock on the project is held.
    const TProjectLock lock(*FProject);
    FProject->SetRenaming(FRenaming);
    // The old flag is stored for the next call.
    FRenaming = renaming;
    return 0;
}

} // namespace zentavo
