// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "project/undo_redo.h"

#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The project document: one renaming job with its source files, its two action lists, target
// folder, options and log settings, its edit history and the undo records of its last run.
namespace zentavo {

struct ComponentObject;
struct ComponentProperty;

// One file a run copied or moved: where it was and where it went. Kept as a pair, since either
// path may hold any character a file name can hold.
struct TUndoFileRecord {
    QString Source;
    QString Target;
    bool operator==(const TUndoFileRecord&) const = default;
};

// The three lists a project mirrors into texts of its stored properties.
enum class TProjectListKind { Files, FilenameActions, ExtensionActions };

class TZentavoProject : public QObject {
    Q_OBJECT

public:
    // The version mark a new project writes into its file.
    static constexpr QLatin1StringView kEngineVersion{"1.0.0.0"};

    explicit TZentavoProject(QObject* AOwner = nullptr);
    ~TZentavoProject() override;

    // Resets everything but Description, Author and Modifier to its default and clears the
    // history and the execution undo records.
    void SetToDefaults();
    // While locked (nesting counted) the property setters assign without recording a command.
    void Lock() { ++FLockCount; }
    void Unlock() { --FLockCount; }
    // Clears UndoFileList and UndoFolderList.
    void ClearLogs();
    // Clears FileList without recording a command.
    void ClearFiles();

    // Replaces the project by the file's contents with an empty history. Throws ProjectError
    // (naming the line and what was expected) for a file that cannot be read, is larger than
    // kMaxFileSize, or is not a project; the project then holds its defaults plus the properties
    // read before the fault.
    void LoadFromFile(const QString& AFileName);
    // LoadFromFile after the file has been read: decodes, parses and assigns the bytes, naming
    // the project AFileName. Throws ProjectError as LoadFromFile does.
    void LoadFromData(QByteArrayView bytes, const QString& AFileName);
    // The file-list entries the last load refused, in their order: names that hold a tab or
    // characters no file name can have (see platform::listEntryRefusal), which the list cannot
    // keep. A load that refused any leaves the project modified. Cleared by SetToDefaults.
    const QStringList& RefusedFiles() const { return FRefusedFiles; }
    // Writes the project file through a temporary file, then sets FileName and clears Modified.
    // Throws ProjectError on failure, leaving the old file, FileName and Modified as they were.
    void SaveToFile(const QString& AFileName);
    // The project as component text (what SaveToFile writes after the byte-order mark).
    QString ComponentText() const;

    static constexpr qint64 kMaxFileSize = qint64(256) << 20;

    // Appends the settings report, in text or XML form, to SettingList. Never fails.
    void GetSettings(bool IsXML, bool IncludeFiles, bool IncludeActions,
                     QStringList& SettingList) const;
    // The settings report as a new list.
    QStringList GetSettings(bool IsXML, bool IncludeFiles, bool IncludeActions) const;

    // Stored properties. The setters record an undoable command unless the project is locked;
    // assigning the current value does nothing at all.
    const QString& EngineVersion() const { return FEngineVersion; }
    void SetEngineVersion(const QString& Value);
    const QString& TargetDir() const { return FTargetDir; }
    void SetTargetDir(const QString& Value);
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value);
    const QString& Author() const { return FAuthor; }
    void SetAuthor(const QString& Value);
    const QString& Modifier() const { return FModifier; }
    void SetModifier(const QString& Value);
    const QString& LogFile() const { return FLogFile; }
    void SetLogFile(const QString& Value);
    const QString& ExtendedLogFile() const { return FExtendedLogFile; }
    void SetExtendedLogFile(const QString& Value);
    const QString& ExtendedLogScript() const { return FExtendedLogScript; }
    void SetExtendedLogScript(const QString& Value);
    int LogType() const { return FLogType; }
    void SetLogType(int Value);
    bool OverwritePrompt() const { return FOverwritePrompt; }
    void SetOverwritePrompt(bool Value);
    bool BreakOnError() const { return FBreakOnError; }
    void SetBreakOnError(bool Value);
    bool OverwriteExisting() const { return FOverwriteExisting; }
    void SetOverwriteExisting(bool Value);
    bool Renaming() const { return FRenaming; }
    void SetRenaming(bool Value);
    bool AppendLog() const { return FAppendLog; }
    void SetAppendLog(bool Value);
    bool AppendExtendedLog() const { return FAppendExtendedLog; }
    void SetAppendExtendedLog(bool Value);

    // The same properties addressed by name (letter case ignored), as the edit commands do.
    // Each throws ProjectError for a name that is no property of that type.
    QString GetStringProperty(QStringView Name) const;
    void SetStringProperty(QStringView Name, const QString& Value);
    int GetIntegerProperty(QStringView Name) const;
    void SetIntegerProperty(QStringView Name, int Value);
    bool GetBooleanProperty(QStringView Name) const;
    void SetBooleanProperty(QStringView Name, bool Value);

    // The mirrored texts of the three lists: every entry followed by CR LF.
    const QString& Files() const { return FFiles; }
    const QString& FilenameActions() const { return FFilenameActions; }
    const QString& ExtensionActions() const { return FExtensionActions; }

    const QString& FileName() const { return FFileName; }
    bool Modified() const { return FModified; }
    // Stores the value and fires OnChange when it differs from the current one.
    void SetModified(bool Value);

    const QStringList& FileList() const { return FFileList; }
    const QStringList& FilenameActionList() const { return FFilenameActionList; }
    const QStringList& ExtensionActionList() const { return FExtensionActionList; }
    const QStringList& List(TProjectListKind Kind) const;
    // The execution undo records, written by the run and consumed by the undo of a run.
    QList<TUndoFileRecord>& UndoFileList() { return FUndoFileList; }
    const QList<TUndoFileRecord>& UndoFileList() const { return FUndoFileList; }
    QStringList& UndoFolderList() { return FUndoFolderList; }
    const QStringList& UndoFolderList() const { return FUndoFolderList; }
    // Whether the real run that left the undo records moved (true) or copied the files; Renaming
    // while no run has recorded it since SetToDefaults.
    bool RunRenaming() const { return FRunRenaming.value_or(FRenaming); }
    void SetRunRenaming(bool renaming) { FRunRenaming = renaming; }

    TUndoRedoManager& UndoRedoManager() { return FUndoRedoManager; }
    const TUndoRedoManager& UndoRedoManager() const { return FUndoRedoManager; }
    bool CanUndo() const { return FUndoRedoManager.CanUndo(); }
    bool CanRedo() const { return FUndoRedoManager.CanRedo(); }

    // List editing with history. Each records a command whatever the lock, runs it and fires
    // OnUndoRedoChange; a failing command (an index or position outside the list) is recorded
    // all the same and its ProjectError propagates.
    void ReplaceAction(const QString& AAction, int AActionIndex);
    void SetActions(const QStringList& AActionList);
    void AddActions(const QStringList& AActionList);
    // Entries of the form position, "=", line, position 0-based in FilenameActionList.
    void RemoveActions(const QStringList& AActionList);
    void RemoveAllActions();
    void ReplaceExtAction(const QString& AAction, int AActionIndex);
    void SetExtActions(const QStringList& AActionList);
    void AddExtActions(const QStringList& AActionList);
    void RemoveExtActions(const QStringList& AActionList);
    void RemoveAllExtActions();
    void SetFiles(const QStringList& AFileList, bool AUndoRedoReloadList = false);
    // Both action lists (empty ones too) and the main action at once, as one edit.
    void ApplyRules(const QStringList& AActionList, const QStringList& AExtActionList,
                    bool ARenaming);
    void AddFiles(const QStringList& AFileList);
    // Entries of the form position, "=", path, position 0-based in FileList.
    void RemoveFiles(const QStringList& AFileList);
    void RemoveAllFiles();

    // Undoes (redoes) the newest group and fires OnUndoRedo with its description text, then
    // OnUndoRedoChange. Does nothing when there is nothing to undo (redo).
    void Undo();
    void Redo();

Q_SIGNALS:
    void OnChange(zentavo::TZentavoProject* Sender);
    void OnUndoRedoChange(zentavo::TZentavoProject* Sender);
    void OnUndoRedo(zentavo::TZentavoProject* Sender, const QString& AData);

private:
    friend class TProjectListAccess;

    QStringList& mutableList(TProjectListKind kind);
    QString& listText(TProjectListKind kind);
    // What a list's change notification does: rebuild its text and mark the project modified.
    void listChanged(TProjectListKind kind);
    void clearList(TProjectListKind kind);
    void record(IktUndoRedoCommandPtr command);
    // Drops the file-list entries a list cannot keep into FRefusedFiles; true when any.
    bool refuseUnkeepableFiles();

    void setString(QString& field, QLatin1StringView name, const QString& value);
    void setInteger(int& field, QLatin1StringView name, int value);
    void setBoolean(bool& field, QLatin1StringView name, bool value);
    QString* stringField(QStringView name, QLatin1StringView* canonical);
    int* integerField(QStringView name, QLatin1StringView* canonical);
    bool* booleanField(QStringView name, QLatin1StringView* canonical);
    void assignFromFile(const ComponentProperty& property);
    // The stored properties that differ from their defaults, in the file's order.
    ComponentObject storedObject() const;

    QString FEngineVersion;
    QString FFiles;
    QString FFilenameActions;
    QString FExtensionActions;
    QString FTargetDir;
    QString FDescription;
    QString FAuthor;
    QString FModifier;
    bool FOverwritePrompt = true;
    bool FBreakOnError = true;
    bool FOverwriteExisting = false;
    bool FRenaming = false;
    QString FLogFile;
    bool FAppendLog = false;
    int FLogType = 0;
    QString FExtendedLogFile;
    bool FAppendExtendedLog = false;
    QString FExtendedLogScript;
    QString FFileName;
    bool FModified = false;
    QStringList FFileList;
    QStringList FFilenameActionList;
    QStringList FExtensionActionList;
    QList<TUndoFileRecord> FUndoFileList;
    QStringList FRefusedFiles;
    QStringList FUndoFolderList;
    std::optional<bool> FRunRenaming;
    TUndoRedoManager FUndoRedoManager;
    int FLockCount = 0;
};

// Holds a project locked for its lifetime, so that an error cannot leave it locked.
class TProjectLock {
public:
    explicit TProjectLock(TZentavoProject& project) : m_project(project) { m_project.Lock(); }
    ~TProjectLock() { m_project.Unlock(); }
    TProjectLock(const TProjectLock&) = delete;
    TProjectLock& operator=(const TProjectLock&) = delete;

private:
    TZentavoProject& m_project;
};

} // namespace zentavo
