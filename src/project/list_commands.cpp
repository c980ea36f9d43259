#include "project/project_commands.h"
#include "project/project_error.h"

#include <utility>

namespace zentavo {

// The commands' way into the project's lists, which nothing else may change behind the
// project's back.
class TProjectListAccess {
public:
    static QStringList& list(TZentavoProject& project, TProjectListKind kind) {
        return project.mutableList(kind);
    }
    static QString* mirroredText(TZentavoProject& project, TProjectListKind kind) {
        return project.mirroredText(kind);
    }
    static void changed(TZentavoProject& project, TProjectListKind kind, bool textKept) {
        project.listChanged(kind, textKept);
    }
};

template <typename Change> void TListCommand::change(Change&& apply) {
    if (!FProject) {
        return;
    }
    apply(TProjectListAccess::list(*FProject, FKind));
    TProjectListAccess::changed(*FProject, FKind, false);
}

template <typename Change> void TListCommand::changeWithText(Change&& apply) {
    if (!FProject) {
        return;
    }
    QString* text = TProjectListAccess::mirroredText(*FProject, FKind);
    apply(TProjectListAccess::list(*FProject, FKind), text);
    TProjectListAccess::changed(*FProject, FKind, text != nullptr);
}

TReplaceListEntryCommand::TReplaceListEntryCommand(TZentavoProject* AProject,
                                                   TProjectListKind AKind, QString AType,
                                                   QString AAction, int AActionIndex)
    : TListCommand(AProject, AKind, std::move(AType)), FAction(std::move(AAction)),
      FActionIndex(AActionIndex) {}

int TReplaceListEntryCommand::Execute() {
    change([this](QStringList& list) {
        if (FActionIndex < 0 || FActionIndex >= list.size()) {
            throw ProjectError(QStringLiteral("List index out of bounds (%1)").arg(FActionIndex));
        }
        std::swap(list[FActionIndex], FAction);
    });
    return 0;
}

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
    changeWithText([this](QStringList& list, QString* text) {
        // Redone onto the empty list its undo left, the list and its text are exactly what the
        // undo took away.
        if (text && list.isEmpty() && !FText.isNull()) {
            list = FLines;
            text->swap(FText);
            FText = QString();
            return;
        }
        FText = QString();
        appendLines(list, FLines, text);
    });
    return 0;
}

void TAddListCommand::Undo() {
    changeWithText([this](QStringList& list, QString* text) {
        // When the list is the lines themselves, nothing remains, and the text, which is then
        // exactly the lines' text, is kept for a redo instead of being written again.
        if (text && !FLines.isEmpty() && list.constData() == FLines.constData() &&
            list.size() == FLines.size()) {
            list = QStringList();
            FText.swap(*text);
            *text = QString();
            return;
        }
        removeFirstMatches(list, FLines, text);
    });
}

TRemoveListCommand::TRemoveListCommand(TZentavoProject* AProject, TProjectListKind AKind,
                                       QString AType, QStringList AEntries)
    : TListCommand(AProject, AKind, std::move(AType)), FEntries(std::move(AEntries)) {}

int TRemoveListCommand::Execute() {
    if (FOrder.empty() && !FEntries.isEmpty()) {
        FOrder = parseEntryPositions(FEntries);
        FLines.resize(FOrder.size());
        for (size_t k = 0; k < FOrder.size(); ++k) {
            FLines[k].position = FOrder[k].position;
        }
    }
    changeWithText([this](QStringList& list, QString* text) {
        removeAtPositions(list, FLines, text);
        // Undo puts back each entry's own line. The deleted entry is kept in its stead when it
        // is that very text, which spares a copy of every removed line.
        for (size_t k = 0; k < FOrder.size(); ++k) {
            const QStringView line = FOrder[k].line;
            if (QStringView(FLines[k].line) != line) {
                FLines[k].line = line.toString();
            }
        }
    });
    FApplied = true;
    return 0;
}

void TRemoveListCommand::Undo() {
    // A removal that failed changed nothing, so there is nothing to put back.
    if (FApplied) {
        changeWithText(
            [this](QStringList& list, QString* text) { insertAtPositions(list, FLines, text); });
        FApplied = false;
    }
}

int TRemoveAllListCommand::Execute() {
    change([this](QStringList& list) { FLines = std::move(list); });
    return 0;
}

void TRemoveAllListCommand::Undo() {
    change([this](QStringList& list) { list = std::move(FLines); });
}

} // namespace zentavo
