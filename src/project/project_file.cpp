// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/component_text.h"
#include "project/list_edits.h"
#include "project/project_error.h"
#include "project/zentavo_project.h"

#include "platform/ascii_run.h"
#include "platform/file_name.h"
#include "platform/file_ops.h"
#include "platform/safe_write.h"
#include "platform/text_codec.h"

#include <algorithm>

// Reading and writing the project file.
namespace zentavo {

namespace {

// Written on save; on load the class name is compared without regard to case.
const QLatin1StringView kClassName{"TZentavoProject"};

struct MirroredText {
    QLatin1StringView name;
    TProjectListKind kind;
};

// Properties whose file value is the raw text of a list. They are stored as text on load and split
// into lists only after every property is read.
const MirroredText kMirroredTexts[] = {
    {QLatin1StringView("Files"), TProjectListKind::Files},
    {QLatin1StringView("FilenameActions"), TProjectListKind::FilenameActions},
    {QLatin1StringView("ExtensionActions"), TProjectListKind::ExtensionActions},
};

// The message gives the file line, the expected kind and the property name.
[[noreturn]] void wrongKind(const ComponentProperty& p, const char* expected) {
    throw ProjectError(QStringLiteral("Line %1: expected %2 as the value of %3")
                           .arg(p.line)
                           .arg(QLatin1StringView(expected), p.name));
}

} // namespace

// Builds the object to write in a fixed order. A string is written only when non-empty, a boolean
// only when it differs from the default given here, and LogType only when non-zero. A value left
// out comes back on load from SetToDefaults, which LoadFromData calls first, so these defaults
// must match the ones it sets.
ComponentObject TZentavoProject::storedObject() const {
    ComponentObject object;
    object.className = kClassName;
    auto& props = object.properties;
    const auto addString = [&props](const char* name, const QString& value) {
        if (!value.isEmpty()) {
            props.push_back(ComponentProperty::ofString(QLatin1StringView(name), value));
        }
    };
    const auto addBoolean = [&props](const char* name, bool value, bool defaultValue) {
        if (value != defaultValue) {
            props.push_back(ComponentProperty::ofBoolean(QLatin1StringView(name), value));
        }
    };
    addString("EngineVersion", FEngineVersion);
    addString("Files", FFiles);
    addString("FilenameActions", FFilenameActions);
    addString("ExtensionActions", FExtensionActions);
    addString("TargetDir", FTargetDir);
    addString("Description", FDescription);
    addString("Author", FAuthor);
    addString("Modifier", FModifier);
    addBoolean("OverwritePrompt", FOverwritePrompt, true);
    addBoolean("BreakOnError", FBreakOnError, true);
    addBoolean("OverwriteExisting", FOverwriteExisting, false);
    addBoolean("Renaming", FRenaming, false);
    addString("LogFile", FLogFile);
    addBoolean("AppendLog", FAppendLog, false);
    if (FLogType != 0) {
        props.push_back(ComponentProperty::ofInteger(QStringLiteral("LogType"), FLogType));
    }
    addString("ExtendedLogFile", FExtendedLogFile);
    addBoolean("AppendExtendedLog", FAppendExtendedLog, false);
    addString("ExtendedLogScript", FExtendedLogScript);
    return object;
}

QString TZentavoProject::ComponentText() const {
    return writeComponentText(storedObject());
}

void TZentavoProject::SaveToFile(const QString& AFileName) {
    // The bytes begin with the UTF-8 byte order mark.
    const QByteArray bytes = writeComponentBytes(storedObject(), "\xEF\xBB\xBF");
    QString error;
    // The file name and the modified flag change only after the write succeeds. A failed save
    // throws and leaves both as they were.
    if (!platform::safeWriteFile(AFileName, bytes, &error)) {
        throw ProjectError(QStringLiteral("Cannot save the project file \"%1\": %2")
                               .arg(platform::visibleFileName(AFileName), error));
    }
    FFileName = AFileName;
    SetModified(false);
}

// List texts are matched first, case-insensitively, and stored directly as text. Other names go by
// their field kind to the matching setter after the value's kind is checked. An unknown name
// throws, quoting at most 64 characters of it.
void TZentavoProject::assignFromFile(const ComponentProperty& p) {
    for (const MirroredText& mirrored : kMirroredTexts) {
        if (p.name.compare(mirrored.name, Qt::CaseInsensitive) == 0) {
            if (p.kind != ComponentValueKind::String) {
                wrongKind(p, "a string");
            }
            listText(mirrored.kind) = p.text;
            return;
        }
    }
    QLatin1StringView canonical;
    if (stringField(p.name, &canonical)) {
        if (p.kind != ComponentValueKind::String) {
            wrongKind(p, "a string");
        }
        SetStringProperty(p.name, p.text);
    } else if (integerField(p.name, &canonical)) {
        if (p.kind != ComponentValueKind::Integer) {
            wrongKind(p, "an integer");
        }
        SetIntegerProperty(p.name, p.integer);
    } else if (booleanField(p.name, &canonical)) {
        if (p.kind != ComponentValueKind::Boolean) {
            wrongKind(p, "True or False");
        }
        SetBooleanProperty(p.name, p.boolean);
    } else {
        throw ProjectError(
            QStringLiteral("Line %1: expected a property of TZentavoProject but found '%2'")
                .arg(p.line)
                .arg(p.name.left(64)));
    }
}

void TZentavoProject::LoadFromFile(const QString& AFileName) {
    QByteArray bytes;
    QString error;
    // Reading is capped at kMaxFileSize. Each failure becomes a ProjectError naming the file in
    // visible form.
    switch (platform::readWholeFile(AFileName, kMaxFileSize, bytes, &error, true)) {
    case platform::FileReadResult::Done:
        break;
    case platform::FileReadResult::TooLarge:
        throw ProjectError(QStringLiteral("The project file \"%1\" is larger than %2 bytes")
                               .arg(platform::visibleFileName(AFileName))
                               .arg(kMaxFileSize));
    case platform::FileReadResult::OpenFailed:
        throw ProjectError(QStringLiteral("Cannot open the project file \"%1\": %2")
                               .arg(platform::visibleFileName(AFileName), error));
    case platform::FileReadResult::ReadFailed:
        throw ProjectError(QStringLiteral("Cannot read the project file \"%1\": %2")
                               .arg(platform::visibleFileName(AFileName), error));
    }
    LoadFromData(bytes, AFileName);
}

void TZentavoProject::LoadFromData(QByteArrayView bytes, const QString& AFileName) {
    const QString text = platform::decodeTextAuto(bytes);

    // Reset comes before parsing, so properties absent from the file keep their defaults. A parse
    // or assignment error leaves the project reset, with only the properties read before the
    // error.
    SetToDefaults();
    const ComponentObject object = readComponentText(text);
    if (object.className.compare(kClassName, Qt::CaseInsensitive) != 0) {
        throw ProjectError(QStringLiteral("Line %1: expected the class %2 but found '%3'")
                               .arg(object.line)
                               .arg(kClassName, object.className.left(64)));
    }
    for (const ComponentProperty& p : object.properties) {
        assignFromFile(p);
    }
    FFileName = AFileName;
    for (const MirroredText& mirrored : kMirroredTexts) {
        // A text the writer wrote is already the joined list; only other line breaks or a
        // missing final one make the text differ from what rebuilding it gives.
        bool joined = false;
        // The list is rebuilt from its text, and the text is rebuilt only when it was not already
        // in joined form. Example: "a\nb" splits to [a,b] and is marked changed.
        mutableList(mirrored.kind) = splitListText(listText(mirrored.kind), &joined);
        if (!joined) {
            listChanged(mirrored.kind);
        }
    }
    // Refusal runs after the split, on the file list. The history is then cleared, so a loaded
    // project has nothing to undo.
    const bool refused = refuseUnkeepableFiles();
    FUndoRedoManager.Clear();
    // A project that had to drop entries no longer says what its file says.
    SetModified(refused);
}

// Removes file entries that both hold a tab, NUL or surrogate and get a non-empty refusal. The
// cheap scan runs first, so only those entries get the full check. Removed entries go to
// FRefusedFiles. Returns true if any were removed.
bool TZentavoProject::refuseUnkeepableFiles() {
    const auto unkeepable = [](const QString& entry) {
        return platform::holdsTabNulOrSurrogate(QStringView(entry).utf16(), entry.size()) &&
               !platform::listEntryRefusal(entry).isEmpty();
    };
    QStringList& files = mutableList(TProjectListKind::Files);
    // When nothing is refused, the list is left alone and its text is not rebuilt.
    if (std::none_of(files.cbegin(), files.cend(), unkeepable)) {
        return false;
    }
    files.removeIf([&](const QString& entry) {
        if (!unkeepable(entry)) {
            return false;
        }
        FRefusedFiles.append(entry);
        return true;
    });
    listChanged(TProjectListKind::Files);
    return true;
}

} // namespace zentavo
