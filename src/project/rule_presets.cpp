// SPDX-License-Identifier: GPL-3.0-or-later
#include "project/rule_presets.h"

#include "platform/dir_reader.h"
#include "platform/file_name.h"
#include "platform/file_ops.h"
#include "platform/installed_data.h"
#include "platform/paths.h"
#include "project/project_error.h"
#include "project/zentavo_project.h"

#include <QCollator>
#include <QDir>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

namespace zentavo {

namespace {

// The extension of every preset file: names become paths by appending it and file names become
// names by chopping it off, so "Photos.zvp" is listed as "Photos".
const QLatin1StringView kExtension(".zvp");
// The limit counts QString units (UTF-16 code units), because presetNameRefusal compares it with
// name.size().
constexpr qsizetype kMaxNameLength = 120;

// Control characters (below 32, and 127) are shown as a two-digit hex escape, so a tab (9) appears
// as "\x09" in the refusal sentence; any other character appears as itself.
QString refusedCharacter(QChar c) {
    return c.unicode() < 32 || c.unicode() == 127
               ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
               : QString(c);
}

// Throws ProjectError when the name is refused.
void checkName(const QString& name) {
    // The same test as presetNameRefusal, so Load, Save, Rename and Remove refuse exactly the
    // names that List leaves out.
    const QString refusal = presetNameRefusal(name);
    if (!refusal.isEmpty())
        throw ProjectError(refusal);
}

// The rules of the preset file, read whole.
TPresetRules readPreset(const QString& name, const QString& path) {
    QByteArray bytes;
    QString error;
    // The read is capped at kMaxPresetSize; only Done leaves the whole file in bytes, and every
    // other result throws before any parsing.
    switch (platform::readWholeFile(path, kMaxPresetSize, bytes, &error)) {
    case platform::FileReadResult::Done:
        break;
    // TooLarge supplies its own reason and falls through to the shared throw; other failures keep
    // the text the reader wrote into error.
    case platform::FileReadResult::TooLarge:
        error = QStringLiteral("it is larger than %1 bytes").arg(kMaxPresetSize);
        [[fallthrough]];
    default:
        throw ProjectError(QStringLiteral("The preset '%1' cannot be read: %2").arg(name, error));
    }
    // The bytes go through the full project loader, so a preset is checked exactly like a project
    // file; a load error is wrapped so that its message names the preset.
    TZentavoProject project;
    try {
        project.LoadFromData(bytes, path);
    } catch (const ProjectError& e) {
        throw ProjectError(
            QStringLiteral("The preset '%1' cannot be read: %2").arg(name, e.message()));
    }
    // Only the two action lists and the Renaming flag are returned; any other settings in the file
    // are dropped.
    return {project.FilenameActionList(), project.ExtensionActionList(), project.Renaming()};
}

// The names of the presets in a folder: files named NAME.zvp whose NAME is a valid name.
QStringList presetNames(const QString& folder) {
    QStringList names;
    platform::DirReader reader(folder);
    while (reader.next()) {
        const QString& file = reader.name();
        // endsWith is case-sensitive here, so "Rules.ZVP" is skipped.
        if (!file.endsWith(kExtension))
            continue;
        // "My rules.zvp" gives "My rules"; a file named only ".zvp" gives an empty name, which the
        // next test refuses.
        const QString name = file.chopped(kExtension.size());
        // Entries with a refused name or of a kind other than File are left out, so every listed
        // name can also be passed to Load.
        if (presetNameRefusal(name).isEmpty() && reader.kind() == platform::FileKind::File)
            names.append(name);
    }
    // Numeric mode puts "Preset 2" before "Preset 10"; ignoring case puts "alpha" before "Beta".
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        // On a collator tie, such as "ABC" and "abc", the plain code-unit comparison decides, so
        // the order is strict and the same on every run.
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

} // namespace

// Checks run in this order and only the first failure is reported, so a name that is too long and
// also holds a '*' reports its length.
QString presetNameRefusal(const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("A preset needs a name.");
    if (name.size() > kMaxNameLength)
        return QStringLiteral("A preset name may have at most %1 characters.").arg(kMaxNameLength);
    // front() and back() are only reached for a non-empty name, because the empty case returned
    // above.
    if (name.front() == QLatin1Char('.') || name.front().isSpace() || name.back().isSpace())
        return QStringLiteral("A preset name may not begin with a dot or a blank, nor end with a "
                              "blank.");
    // The scan stops at the first refused character, and only that one is named.
    for (const QChar c : name)
        if (c.unicode() < 32 || c.unicode() == 127 || QStringView(u"/\\:*?\"<>|").contains(c))
            return QStringLiteral("A preset name may not hold the character '%1'.")
                .arg(refusedCharacter(c));
    // Bytes that are no UTF-8 could not be written under their own name by the project writer.
    if (!platform::isEncodableFileName(name) || platform::hasEscapedBytes(name))
        return QStringLiteral("A preset name must be text that can name a file.");
    return {};
}

// The folder is not created here; Save creates it when it first writes.
QString userPresetFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/zentavo/presets");
}

QStringList installedPresetFolders() {
    return platform::installedDataFolders(QStringLiteral("presets"));
}

// The folders are kept as given; nothing is checked or created until a method uses them.
TPresetStore::TPresetStore(QString userFolder, QStringList installedFolders)
    : m_userFolder(std::move(userFolder)), m_installedFolders(std::move(installedFolders)) {}

// No name check here; each caller checks the name first.
QString TPresetStore::userPath(const QString& name) const {
    return platform::joinPath(m_userFolder, name + kExtension);
}

// Folders are searched in their given order and the first existing file wins, so an earlier folder
// hides a later one; an empty path means no folder has the preset.
QString TPresetStore::installedPath(const QString& name) const {
    for (const QString& folder : m_installedFolders) {
        const QString path = platform::joinPath(folder, name + kExtension);
        if (platform::pathExists(path))
            return path;
    }
    return {};
}

std::vector<TPresetEntry> TPresetStore::List() const {
    std::vector<TPresetEntry> entries;
    QSet<QString> listed;
    // listed is shared by every call of add, so the first folder holding a name claims it: the
    // user folder is searched first and hides installed presets of the same name, and an earlier
    // installed folder hides a later one.
    const auto add = [&](const QString& folder, bool installed) {
        for (const QString& name : presetNames(folder)) {
            if (listed.contains(name))
                continue;
            listed.insert(name);
            // Error stays empty unless the read below throws.
            TPresetEntry entry{name, platform::joinPath(folder, name + kExtension), installed, {}};
            try {
                // The rules read are discarded; the read only decides whether the entry gets an
                // error, so List parses every preset file it lists.
                readPreset(name, entry.Path);
            } catch (const ProjectError& e) {
                entry.Error = e.message();
            }
            entries.push_back(std::move(entry));
        }
    };
    add(m_userFolder, false);
    for (const QString& folder : m_installedFolders)
        add(folder, true);
    return entries;
}

TPresetRules TPresetStore::Load(const QString& name) const {
    // The user folder is checked first, then installed folders; path ends up empty only when no
    // folder holds the file.
    checkName(name);
    QString path = userPath(name);
    if (!platform::pathExists(path))
        path = installedPath(name);
    if (path.isEmpty())
        throw ProjectError(QStringLiteral("There is no preset named '%1'.").arg(name));
    return readPreset(name, path);
}

bool TPresetStore::UserPresetExists(const QString& name) const {
    // A refused name gives false instead of throwing, so this can be asked about any text.
    return presetNameRefusal(name).isEmpty() && platform::pathExists(userPath(name));
}

void TPresetStore::Save(const QString& name, const TPresetRules& rules) const {
    checkName(name);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_userFolder))
        throw ProjectError(
            QStringLiteral("The presets folder '%1' cannot be created.").arg(m_userFolder));
    // A fresh project holds only its defaults plus the three values set below, so the saved file
    // carries none of the current project's files or other settings.
    TZentavoProject preset;
    preset.SetActions(rules.FilenameActions);
    preset.SetExtActions(rules.ExtensionActions);
    preset.SetRenaming(rules.Renaming);
    preset.SaveToFile(userPath(name));
}

QString TPresetStore::existingUserPath(const QString& name) const {
    // The installed folders are only searched to pick the message: missing everywhere, or present
    // only as an installed preset.
    checkName(name);
    const QString path = userPath(name);
    if (platform::pathExists(path))
        return path;
    if (installedPath(name).isEmpty())
        throw ProjectError(QStringLiteral("There is no preset named '%1'.").arg(name));
    throw ProjectError(
        QStringLiteral("The preset '%1' is installed with the program and cannot be changed.")
            .arg(name));
}

void TPresetStore::Rename(const QString& name, const QString& newName) const {
    // The old name is resolved before the new one is checked, so an unknown or installed old name
    // is reported even when the new name is refused too.
    const QString from = existingUserPath(name);
    checkName(newName);
    const QString to = userPath(newName);
    // A new name that differs only in letter case is the same file on some file systems.
    if (platform::samePath(from, to))
        return;
    QString error;
    // A TargetExists result becomes a name clash message; every other failure carries the mover's
    // own error text.
    switch (platform::moveFile(from, to, false, &error)) {
    case platform::FileOpResult::Done:
        return;
    case platform::FileOpResult::TargetExists:
        throw ProjectError(QStringLiteral("A preset named '%1' already exists.").arg(newName));
    default:
        throw ProjectError(
            QStringLiteral("The preset '%1' cannot be renamed: %2").arg(name, error));
    }
}

void TPresetStore::Remove(const QString& name) const {
    // existingUserPath throws first for a refused, installed or missing preset, so deleteFile only
    // receives the path of an existing user preset.
    if (!platform::deleteFile(existingUserPath(name)))
        throw ProjectError(QStringLiteral("The preset '%1' cannot be deleted.").arg(name));
}

} // namespace zentavo
