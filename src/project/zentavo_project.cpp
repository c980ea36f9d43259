// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/zentavo_project.h"
#include "project/component_text.h"
#include "project/list_edits.h"
#include "project/project_commands.h"
#include "project/project_error.h"

namespace zentavo {

namespace {

// Property lookups use this, so "targetdir" finds TargetDir.
bool sameName(QStringView a, QLatin1StringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

TZentavoProject::TZentavoProject(QObject* AOwner) : QObject(AOwner) {
    SetToDefaults();
}

TZentavoProject::~TZentavoProject() = default;

// Order matters: SetEngineVersion goes through setString, which records an undo command when the
// project is unlocked, and the manager is cleared only afterwards, so no reset step stays in the
// history.
void TZentavoProject::SetToDefaults() {
    FRefusedFiles.clear();
    FFileName.clear();
    FTargetDir.clear();
    FRenaming = false;
    FOverwritePrompt = true;
    FBreakOnError = true;
    FOverwriteExisting = false;
    SetEngineVersion(kEngineVersion);
    // clearList recomputes each list text only when the list had entries; the direct clears below
    // also empty texts whose list was already empty.
    clearList(TProjectListKind::Files);
    clearList(TProjectListKind::FilenameActions);
    clearList(TProjectListKind::ExtensionActions);
    FFiles.clear();
    FFilenameActions.clear();
    FExtensionActions.clear();
    FLogFile.clear();
    FAppendLog = false;
    FLogType = 0;
    FExtendedLogFile.clear();
    FAppendExtendedLog = false;
    FExtendedLogScript.clear();
    FUndoRedoManager.Clear();
    ClearLogs();
    FRunRenaming.reset();
}

void TZentavoProject::ClearLogs() {
    FUndoFileList.clear();
    FUndoFolderList.clear();
}

// Goes through clearList, not the undo manager: no command is recorded, but the text and the
// modified flag follow.
void TZentavoProject::ClearFiles() {
    clearList(TProjectListKind::Files);
}

void TZentavoProject::SetModified(bool Value) {
    // The signal fires only on a real change, so repeated SetModified(true) calls emit once.
    if (FModified != Value) {
        FModified = Value;
        Q_EMIT OnChange(this);
    }
}

// ---- lists

const QStringList& TZentavoProject::List(TProjectListKind Kind) const {
    // The const_cast only reuses the selector; the list is handed out as const.
    return const_cast<TZentavoProject*>(this)->mutableList(Kind);
}

QStringList& TZentavoProject::mutableList(TProjectListKind kind) {
    // Every kind returns in the switch except ExtensionActions, which breaks to the shared return
    // below; a value outside the enum gets the extension list as well.
    switch (kind) {
    case TProjectListKind::Files:
        return FFileList;
    case TProjectListKind::FilenameActions:
        return FFilenameActionList;
    case TProjectListKind::ExtensionActions:
        break;
    }
    return FExtensionActionList;
}

QString& TZentavoProject::listText(TProjectListKind kind) {
    switch (kind) {
    case TProjectListKind::Files:
        return FFiles;
    case TProjectListKind::FilenameActions:
        return FFilenameActions;
    case TProjectListKind::ExtensionActions:
        break;
    }
    return FExtensionActions;
}

void TZentavoProject::listChanged(TProjectListKind kind) {
    // The whole text is rejoined from the list each time, keeping list and text equal; every list
    // change also marks the project modified.
    listText(kind) = joinListText(mutableList(kind));
    SetModified(true);
}

void TZentavoProject::clearList(TProjectListKind kind) {
    QStringList& list = mutableList(kind);
    // An already empty list is left alone, so clearing it neither rejoins the text nor sets the
    // modified flag.
    if (!list.isEmpty()) {
        list.clear();
        listChanged(kind);
    }
}

// ---- property setters

void TZentavoProject::record(IktUndoRedoCommandPtr command) {
    // Outside a transaction the manager runs the command; inside one it only queues it.
    // OnUndoRedoChange fires in both cases so that captions are refreshed.
    FUndoRedoManager.ExecCommand(std::move(command));
    Q_EMIT OnUndoRedoChange(this);
}

namespace {

// The setter protocol: an equal value changes nothing; unlocked, the change goes through a
// recorded command (which assigns with the project locked); locked, the field is assigned.
template <typename T, typename MakeCommand>
void assignProperty(TZentavoProject& project, bool locked, T& field, const T& value,
                    MakeCommand makeCommand,
                    void (TZentavoProject::*record)(IktUndoRedoCommandPtr)) {
    // An equal value returns early, so it neither adds an empty undo entry nor sets the modified
    // flag.
    if (field == value) {
        return;
    }
    // Unlocked, this function never assigns the field; the recorded command does. The modified
    // flag is set on both paths.
    if (!locked) {
        (project.*record)(makeCommand());
    } else {
        field = value;
    }
    project.SetModified(true);
}

} // namespace

// The canonical name goes into the command, so undoRedoCaption shows e.g. "Change TargetDir"
// whatever spelling the caller used.
void TZentavoProject::setString(QString& field, QLatin1StringView name, const QString& value) {
    assignProperty(
        *this, FLockCount >= 1, field, value,
        [&] { return std::make_shared<TChangeStringPropertyCommand>(this, QString(name), value); },
        &TZentavoProject::record);
}

void TZentavoProject::setInteger(int& field, QLatin1StringView name, int value) {
    assignProperty(
        *this, FLockCount >= 1, field, value,
        [&] { return std::make_shared<TChangeIntegerPropertyCommand>(this, QString(name), value); },
        &TZentavoProject::record);
}

// The Boolean command carries no value, only the name: the early return in assignProperty
// guarantees the field differs from value, so inverting the field yields value.
void TZentavoProject::setBoolean(bool& field, QLatin1StringView name, bool value) {
    assignProperty(
        *this, FLockCount >= 1, field, value,
        [&] { return std::make_shared<TInvertBooleanPropertyCommand>(this, QString(name)); },
        &TZentavoProject::record);
}

void TZentavoProject::SetEngineVersion(const QString& Value) {
    setString(FEngineVersion, QLatin1StringView("EngineVersion"), Value);
}
void TZentavoProject::SetTargetDir(const QString& Value) {
    setString(FTargetDir, QLatin1StringView("TargetDir"), Value);
}
void TZentavoProject::SetDescription(const QString& Value) {
    setString(FDescription, QLatin1StringView("Description"), Value);
}
void TZentavoProject::SetAuthor(const QString& Value) {
    setString(FAuthor, QLatin1StringView("Author"), Value);
}
void TZentavoProject::SetModifier(const QString& Value) {
    setString(FModifier, QLatin1StringView("Modifier"), Value);
}
void TZentavoProject::SetLogFile(const QString& Value) {
    setString(FLogFile, QLatin1StringView("LogFile"), Value);
}
void TZentavoProject::SetExtendedLogFile(const QString& Value) {
    setString(FExtendedLogFile, QLatin1StringView("ExtendedLogFile"), Value);
}
void TZentavoProject::SetExtendedLogScript(const QString& Value) {
    setString(FExtendedLogScript, QLatin1StringView("ExtendedLogScript"), Value);
}
void TZentavoProject::SetLogType(int Value) {
    setInteger(FLogType, QLatin1StringView("LogType"), Value);
}
void TZentavoProject::SetOverwritePrompt(bool Value) {
    setBoolean(FOverwritePrompt, QLatin1StringView("OverwritePrompt"), Value);
}
void TZentavoProject::SetBreakOnError(bool Value) {
    setBoolean(FBreakOnError, QLatin1StringView("BreakOnError"), Value);
}
void TZentavoProject::SetOverwriteExisting(bool Value) {
    setBoolean(FOverwriteExisting, QLatin1StringView("OverwriteExisting"), Value);
}
void TZentavoProject::SetRenaming(bool Value) {
    setBoolean(FRenaming, QLatin1StringView("Renaming"), Value);
}
void TZentavoProject::SetAppendLog(bool Value) {
    setBoolean(FAppendLog, QLatin1StringView("AppendLog"), Value);
}
void TZentavoProject::SetAppendExtendedLog(bool Value) {
    setBoolean(FAppendExtendedLog, QLatin1StringView("AppendExtendedLog"), Value);
}

// ---- properties by name

QString* TZentavoProject::stringField(QStringView name, QLatin1StringView* canonical) {
    // Built once; a case-insensitive match also reports the table's spelling through canonical,
    // which the setters record in commands.
    static const struct {
        QLatin1StringView name;
        QString TZentavoProject::*field;
    } table[] = {
        {QLatin1StringView("EngineVersion"), &TZentavoProject::FEngineVersion},
        {QLatin1StringView("TargetDir"), &TZentavoProject::FTargetDir},
        {QLatin1StringView("Description"), &TZentavoProject::FDescription},
        {QLatin1StringView("Author"), &TZentavoProject::FAuthor},
        {QLatin1StringView("Modifier"), &TZentavoProject::FModifier},
        {QLatin1StringView("LogFile"), &TZentavoProject::FLogFile},
        {QLatin1StringView("ExtendedLogFile"), &TZentavoProject::FExtendedLogFile},
        {QLatin1StringView("ExtendedLogScript"), &TZentavoProject::FExtendedLogScript},
    };
    for (const auto& entry : table) {
        if (sameName(name, entry.name)) {
            *canonical = entry.name;
            // The pointer refers into this project and is only valid while it lives.
            return &(this->*entry.field);
        }
    }
    return nullptr;
}

int* TZentavoProject::integerField(QStringView name, QLatin1StringView* canonical) {
    // LogType is the only integer property.
    if (sameName(name, QLatin1StringView("LogType"))) {
        *canonical = QLatin1StringView("LogType");
        return &FLogType;
    }
    return nullptr;
}

bool* TZentavoProject::booleanField(QStringView name, QLatin1StringView* canonical) {
    static const struct {
        QLatin1StringView name;
        bool TZentavoProject::*field;
    } table[] = {
        {QLatin1StringView("OverwritePrompt"), &TZentavoProject::FOverwritePrompt},
        {QLatin1StringView("BreakOnError"), &TZentavoProject::FBreakOnError},
        {QLatin1StringView("OverwriteExisting"), &TZentavoProject::FOverwriteExisting},
        {QLatin1StringView("Renaming"), &TZentavoProject::FRenaming},
        {QLatin1StringView("AppendLog"), &TZentavoProject::FAppendLog},
        {QLatin1StringView("AppendExtendedLog"), &TZentavoProject::FAppendExtendedLog},
    };
    for (const auto& entry : table) {
        if (sameName(name, entry.name)) {
            *canonical = entry.name;
            return &(this->*entry.field);
        }
    }
    return nullptr;
}

namespace {

// Being noreturn lets the getters below end without a return statement after this call.
[[noreturn]] void noSuchProperty(QStringView name, const char* type) {
    throw ProjectError(QStringLiteral("TZentavoProject has no %1 property '%2'")
                           .arg(QLatin1StringView(type), name.toString()));
}

} // namespace

QString TZentavoProject::GetStringProperty(QStringView Name) const {
    QLatin1StringView canonical;
    // The const_cast only reuses the lookup; the field is read, not changed.
    if (const QString* f = const_cast<TZentavoProject*>(this)->stringField(Name, &canonical)) {
        return *f;
    }
    noSuchProperty(Name, "string");
}

void TZentavoProject::SetStringProperty(QStringView Name, const QString& Value) {
    QLatin1StringView canonical;
    QString* f = stringField(Name, &canonical);
    if (!f) {
        noSuchProperty(Name, "string");
    }
    // setString gets the canonical name, so SetStringProperty("targetdir", ...) records
    // "TargetDir".
    setString(*f, canonical, Value);
}

int TZentavoProject::GetIntegerProperty(QStringView Name) const {
    QLatin1StringView canonical;
    // As with strings, but LogType is the only name found.
    if (const int* f = const_cast<TZentavoProject*>(this)->integerField(Name, &canonical)) {
        return *f;
    }
    noSuchProperty(Name, "integer");
}

void TZentavoProject::SetIntegerProperty(QStringView Name, int Value) {
    QLatin1StringView canonical;
    int* f = integerField(Name, &canonical);
    if (!f) {
        noSuchProperty(Name, "integer");
    }
    setInteger(*f, canonical, Value);
}

bool TZentavoProject::GetBooleanProperty(QStringView Name) const {
    QLatin1StringView canonical;
    if (const bool* f = const_cast<TZentavoProject*>(this)->booleanField(Name, &canonical)) {
        return *f;
    }
    noSuchProperty(Name, "Boolean");
}

void TZentavoProject::SetBooleanProperty(QStringView Name, bool Value) {
    QLatin1StringView canonical;
    bool* f = booleanField(Name, &canonical);
    if (!f) {
        noSuchProperty(Name, "Boolean");
    }
    // Goes through setBoolean, so a real change records an inverting command and an equal value
    // does nothing.
    setBoolean(*f, canonical, Value);
}

} // namespace zentavo
