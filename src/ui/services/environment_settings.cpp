// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/environment_settings.h"

#include "platform/build_info.h"
#include "platform/file_name.h"
#include "platform/file_status.h"
#include "platform/paths.h"
#include "ui/services/settings_values.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVariant>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

namespace zentavo::ui {

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kMasks = QStringLiteral("Masks");
const QString kRecentProjects = QStringLiteral("Recent Projects");
const QString kPlacement = QStringLiteral("Placement");
// writeGrid stores this as each file grid's Columns value; readGrid does not read it back.
const QString kFileGridColumns =
    QStringLiteral("Path;LastModifiedDate;Type;Size;CreatedDate;DateTaken");
const QString kPreviewGridColumns = QStringLiteral("FileNo;SourcePath;Action;TargetPath;Error");

// The translation context of this file's texts; lupdate finds them through it.
struct EnvironmentSettings {
    Q_DECLARE_TR_FUNCTIONS(EnvironmentSettings)
};

// A path as a value: its text, or, when its name holds bytes that are not UTF-8 (which a text
// value would turn into other characters), its bytes, which the file keeps as they are.
QVariant pathValue(const QString& path) {
    // Byte values are what readText recognises and turns back into a name with decodeFileName.
    if (platform::hasEscapedBytes(path))
        return platform::encodeFileName(path);
    return path;
}

// A value's text; nothing when the value is missing or holds something that is no text. An
// unquoted value with commas, as a hand-edited file may hold, comes back as a list and is joined.
// Bytes (a path written by pathValue) are read as a file name.
std::optional<QString> readText(const QSettings& ini, const QString& key) {
    // The key is looked up in whatever group the caller has begun.
    const QVariant value = ini.value(key);
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() == QMetaType::QByteArray)
        return platform::decodeFileName(value.toByteArray());
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    // For example, a value that is neither text, a list nor bytes counts as missing.
    if (!value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

void readString(const QSettings& ini, const QString& key, QString& value) {
    if (std::optional<QString> text = readText(ini, key))
        value = *text;
}

void readBool(const QSettings& ini, const QString& key, bool& value) {
    if (std::optional<QString> text = readText(ini, key))
        value = parseSettingBool(*text).value_or(value);
}

void readInt(const QSettings& ini, const QString& key, int& value) {
    if (std::optional<QString> text = readText(ini, key))
        value = parseSettingInt(*text).value_or(value);
}

// The non-blank entries of a list section in ascending order of their numeric value names; values
// whose name is no number are not entries.
QStringList readPositionList(QSettings& ini, const QString& group) {
    // Positions are compared as numbers, so key "10" comes after "2", where text order would put
    // it first. The sort is stable, so keys of equal value, such as "1" and "01", keep childKeys'
    // order. Blank entries are dropped and gaps close up.
    ini.beginGroup(group);
    QList<std::pair<qint64, QString>> entries;
    const QStringList keys = ini.childKeys();
    for (const QString& key : keys) {
        bool isPosition = false;
        const qint64 position = key.toLongLong(&isPosition);
        if (!isPosition)
            continue;
        const std::optional<QString> text = readText(ini, key);
        if (text && !text->trimmed().isEmpty())
            entries.append({position, *text});
    }
    ini.endGroup();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList list;
    list.reserve(entries.size());
    for (const auto& entry : entries)
        list.append(entry.second);
    return list;
}

void readSettingsSection(QSettings& ini, TEnvironmentSettings& s) {
    ini.beginGroup(kSettings);
    readString(ini, QStringLiteral("LastFolder"), s.LastFolder);
    readString(ini, QStringLiteral("Mask"), s.Mask);
    readBool(ini, QStringLiteral("IncludeSubDirs"), s.IncludeSubDirs);
    readBool(ini, QStringLiteral("XMLLog"), s.XMLLog);
    readBool(ini, QStringLiteral("ShowHints"), s.ShowHints);
    readBool(ini, QStringLiteral("FullPathInTitleBar"), s.FullPathInTitleBar);
    readBool(ini, QStringLiteral("NewVersionNotify"), s.NewVersionNotify);
    readString(ini, QStringLiteral("NewVersionNotifyPrevVersion"), s.NewVersionNotifyPrevVersion);
    // The previous date is read with the current locale, while the check date is always ISO text.
    if (std::optional<QString> date = readText(ini, QStringLiteral("NewVersionNotifyPrevDate")))
        s.NewVersionNotifyPrevDate = parseSettingDate(*date, QLocale());
    if (std::optional<QString> day = readText(ini, QStringLiteral("NewVersionNotifyCheckDate")))
        s.NewVersionNotifyCheckDate = QDate::fromString(*day, Qt::ISODate);
    readString(ini, QStringLiteral("NewVersionNotifyURL"), s.NewVersionNotifyURL);
    s.NewVersionNotifyURL = s.NewVersionNotifyURL.trimmed();
    readBool(ini, QStringLiteral("PrintOptShowFileNumbers"), s.PrintOptShowFileNumbers);
    readBool(ini, QStringLiteral("PrintOptShowFullPaths"), s.PrintOptShowFullPaths);
    readBool(ini, QStringLiteral("PrintOptOmitExt"), s.PrintOptOmitExt);
    readBool(ini, QStringLiteral("AllowAddDuplicates"), s.AllowAddDuplicates);
    readBool(ini, QStringLiteral("NaturalSortNames"), s.NaturalSortNames);
    readBool(ini, QStringLiteral("ShowDateTaken"), s.ShowDateTaken);
    ini.endGroup();
}

QStringList readRecentProjects(QSettings& ini) {
    QStringList recents;
    const QStringList stored = readPositionList(ini, kRecentProjects);
    for (const QString& fileName : stored) {
        // At most kMaxRecentProjects files are kept. Files that no longer exist are skipped, and
        // so are later duplicates by samePath, which keeps the first one.
        if (recents.size() == kMaxRecentProjects)
            break;
        if (platform::fileStatus(fileName).kind != platform::FileKind::File)
            continue;
        if (std::none_of(recents.cbegin(), recents.cend(),
                         [&](const QString& kept) { return platform::samePath(kept, fileName); }))
            recents.append(fileName);
    }
    return recents;
}

void readGrid(QSettings& ini, const QString& group, TGridSettings& grid, bool hasSortOrder) {
    ini.beginGroup(group);
    if (std::optional<QString> widths = readText(ini, QStringLiteral("ColumnWidths")))
        applyColumnWidths(grid.ColumnWidths, *widths);
    // Only a grid that has a sort order reads one; of the three, that is only SelFolderFilesGrid.
    if (hasSortOrder)
        readString(ini, QStringLiteral("SortOrder"), grid.SortOrder);
    ini.endGroup();
}

// The rectangle is stored by its edges, Right and Bottom just past its last pixel (left + width,
// top + height). A value that cannot be read keeps the default's edge; edges that leave no area
// keep the default rectangle.
void readPlacement(QSettings& ini, TEnvironmentSettings& s) {
    ini.beginGroup(kPlacement);
    const QRect& d = s.Placement;
    int left = d.x(), top = d.y();
    // The default's edges: for example, (100, 50) with size 800 by 600 gives right 900 and bottom
    // 650.
    int right = d.x() + d.width(), bottom = d.y() + d.height();
    readInt(ini, QStringLiteral("Left"), left);
    readInt(ini, QStringLiteral("Top"), top);
    readInt(ini, QStringLiteral("Right"), right);
    readInt(ini, QStringLiteral("Bottom"), bottom);
    readBool(ini, QStringLiteral("Maximized"), s.Maximized);
    ini.endGroup();
    // The differences are taken in 64 bits, so edges such as left -2000000000 and right 2000000000
    // cannot overflow. A width or height that is zero, negative or above INT_MAX keeps the default
    // rectangle.
    const qint64 width = qint64(right) - left, height = qint64(bottom) - top;
    if (width > 0 && height > 0 && width <= INT_MAX && height <= INT_MAX)
        s.Placement = QRect(left, top, int(width), int(height));
}

void writeSettingsSection(QSettings& ini, const TEnvironmentSettings& s) {
    ini.beginGroup(kSettings);
    ini.setValue(QStringLiteral("LastFolder"), pathValue(s.LastFolder));
    ini.setValue(QStringLiteral("Mask"), s.Mask);
    ini.setValue(QStringLiteral("IncludeSubDirs"), settingBoolText(s.IncludeSubDirs));
    ini.setValue(QStringLiteral("XMLLog"), settingBoolText(s.XMLLog));
    ini.setValue(QStringLiteral("ShowHints"), settingBoolText(s.ShowHints));
    ini.setValue(QStringLiteral("FullPathInTitleBar"), settingBoolText(s.FullPathInTitleBar));
    ini.setValue(QStringLiteral("NewVersionNotify"), settingBoolText(s.NewVersionNotify));
    ini.setValue(QStringLiteral("NewVersionNotifyPrevVersion"), s.NewVersionNotifyPrevVersion);
    ini.setValue(QStringLiteral("NewVersionNotifyPrevDate"),
                 settingDateText(s.NewVersionNotifyPrevDate, QLocale()));
    // An invalid check date writes nothing, so a value already in the file stays, since the save
    // starts from the old file's content.
    if (s.NewVersionNotifyCheckDate.isValid())
        ini.setValue(QStringLiteral("NewVersionNotifyCheckDate"),
                     s.NewVersionNotifyCheckDate.toString(Qt::ISODate));
    ini.setValue(QStringLiteral("PrintOptShowFileNumbers"),
                 settingBoolText(s.PrintOptShowFileNumbers));
    ini.setValue(QStringLiteral("PrintOptShowFullPaths"), settingBoolText(s.PrintOptShowFullPaths));
    ini.setValue(QStringLiteral("PrintOptOmitExt"), settingBoolText(s.PrintOptOmitExt));
    ini.setValue(QStringLiteral("AllowAddDuplicates"), settingBoolText(s.AllowAddDuplicates));
    ini.setValue(QStringLiteral("NaturalSortNames"), settingBoolText(s.NaturalSortNames));
    ini.setValue(QStringLiteral("ShowDateTaken"), settingBoolText(s.ShowDateTaken));
    ini.endGroup();
}

void writePlacement(QSettings& ini, const TEnvironmentSettings& s) {
    const QRect& r = s.Placement;
    ini.beginGroup(kPlacement);
    ini.setValue(QStringLiteral("Left"), QString::number(r.x()));
    // The sum is taken in 64 bits and written as text, so an edge near INT_MAX does not wrap.
    ini.setValue(QStringLiteral("Right"), QString::number(qint64(r.x()) + r.width()));
    ini.setValue(QStringLiteral("Top"), QString::number(r.y()));
    ini.setValue(QStringLiteral("Bottom"), QString::number(qint64(r.y()) + r.height()));
    ini.setValue(QStringLiteral("Maximized"), settingBoolText(s.Maximized));
    ini.endGroup();
}

// Erases the section and writes every entry under its position.
void writePositionList(QSettings& ini, const QString& group, const QStringList& list) {
    // Removing the section first drops entries beyond the new list: an old list of 10 saved as 3
    // would otherwise keep entries 3 to 9.
    ini.remove(group);
    ini.beginGroup(group);
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        ini.setValue(QString::number(i), pathValue(list[i]));
    ini.endGroup();
}

void writeGrid(QSettings& ini, const QString& group, const QString& columns,
               const TGridSettings& grid, bool hasSortOrder) {
    ini.beginGroup(group);
    ini.setValue(QStringLiteral("Columns"), columns);
    ini.setValue(QStringLiteral("ColumnWidths"), columnWidthsText(grid.ColumnWidths));
    if (hasSortOrder)
        ini.setValue(QStringLiteral("SortOrder"), grid.SortOrder);
    ini.endGroup();
}

void writeAll(QSettings& ini, const TEnvironmentSettings& s) {
    writeSettingsSection(ini, s);
    writePlacement(ini, s);
    writePositionList(ini, kMasks, s.Masks);
    writePositionList(ini, kRecentProjects, s.RecentProjects);
    writeGrid(ini, QStringLiteral("SelFolderFilesGrid"), kFileGridColumns, s.SelFolderFilesGrid,
              true);
    writeGrid(ini, QStringLiteral("ProjectFilesGrid"), kFileGridColumns, s.ProjectFilesGrid, false);
    writeGrid(ini, QStringLiteral("PreviewGrid"), kPreviewGridColumns, s.PreviewGrid, false);
}

// The old file's bytes, so that values this version does not know (written by a newer one, say)
// survive a save.
QByteArray oldContent(const QString& path) {
    QFile old(path);
    return old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
}

// A FormatError means the sync wrote a file that cannot be parsed; any other failing status is
// reported as a failed write.
QString statusText(QSettings::Status status) {
    return status == QSettings::FormatError
               ? EnvironmentSettings::tr("the written file cannot be read back")
               : EnvironmentSettings::tr("the file could not be written");
}

} // namespace

QString environmentSettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Zentavo/Zentavo Pro/") +
           QString::number(majorVersionOf(QString::fromLatin1(platform::kProgramVersion))) +
           QStringLiteral(".ini");
}

int majorVersionOf(const QString& version) {
    // The search for the dot starts at 1 and a dot before the end of the text is needed, so text
    // with no dot, or a leading dot only, gives 0.
    const qsizetype dot = version.indexOf(u'.', 1);
    if (dot < 1)
        return 0;
    const QStringView digits = QStringView(version).left(dot);
    // Only plain digits are accepted, which turns away signs that toInt would take, such as
    // "+1.2".
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    bool ok = false;
    // For input text "12.4" the digits "12" give 12; a number too big for int fails ok and gives
    // 0.
    const int major = digits.toInt(&ok);
    return ok ? major : 0;
}

TEnvironmentSettings loadEnvironmentSettings(const QString& path,
                                             const TEnvironmentSettings& defaults) {
    TEnvironmentSettings s = defaults;
    // When no file exists the defaults come back untouched.
    if (!QFileInfo(path).isFile())
        return s;
    // QSettings reads what it can of a damaged file; whatever it cannot read is simply missing.
    QSettings ini(path, QSettings::IniFormat);
    readSettingsSection(ini, s);
    // The mask history is cut to kMaxMaskHistoryRead entries.
    s.Masks = readPositionList(ini, kMasks).mid(0, kMaxMaskHistoryRead);
    s.RecentProjects = readRecentProjects(ini);
    readGrid(ini, QStringLiteral("SelFolderFilesGrid"), s.SelFolderFilesGrid, true);
    readGrid(ini, QStringLiteral("ProjectFilesGrid"), s.ProjectFilesGrid, false);
    readGrid(ini, QStringLiteral("PreviewGrid"), s.PreviewGrid, false);
    readPlacement(ini, s);
    return s;
}

bool saveEnvironmentSettings(const QString& path, const TEnvironmentSettings& settings,
                             QString* error) {
    // The error text is filled in only when the caller asked for it, and every failure returns
    // false.
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = EnvironmentSettings::tr("The settings could not be saved to '%1': %2")
                         .arg(path, reason);
        return false;
    };
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    // mkpath also succeeds when the folder exists already.
    if (!QDir().mkpath(folder))
        return fail(EnvironmentSettings::tr("the folder '%1' cannot be created").arg(folder));

    // The temporary file sits in the target's own folder, so the rename below stays within one
    // file system; QTemporaryFile puts random characters in place of XXXXXX.
    QTemporaryFile temp(folder + u'/' + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return fail(temp.errorString());
    const QString tempName = temp.fileName(); // gives the file its name in the folder
    // The copy of the old content lets QSettings edit the old file's keys instead of starting
    // blank, which keeps keys this code does not write.
    const QByteArray kept = oldContent(path);
    // A short write or a failed flush fails the save, and the temporary file is removed when temp
    // is destroyed.
    if (temp.write(kept) != kept.size() || !temp.flush())
        return fail(temp.errorString());
    // The file is closed so that QSettings opens it by name on its own.
    temp.close();
    {
        // A pointer is used so that the object can be dropped and made again on the emptied file;
        // the block ends its life before the rename.
        auto ini = std::make_unique<QSettings>(tempName, QSettings::IniFormat);
        // Sections are parsed on first use; reading every key finds a damaged file now.
        ini->allKeys();
        if (ini->status() == QSettings::FormatError) {
            // The old file is damaged: it is replaced by a clean one instead.
            ini.reset();
            QFile emptied(tempName);
            // Emptying throws away the copied old content, so the new QSettings starts from
            // nothing.
            if (!emptied.resize(0))
                return fail(emptied.errorString());
            ini = std::make_unique<QSettings>(tempName, QSettings::IniFormat);
        }
        writeAll(*ini, settings);
        // sync writes the file and sets the status checked next.
        ini->sync();
        if (ini->status() != QSettings::NoError)
            return fail(statusText(ini->status()));
    }
    // rename() replaces the old file in one step, so it is never missing or half written.
    std::error_code code;
    // The names are converted to the platform's file-name bytes, and the error_code overload
    // reports failure without throwing.
    std::filesystem::rename(QFile::encodeName(tempName).toStdString(),
                            QFile::encodeName(path).toStdString(), code);
    if (code)
        return fail(QString::fromLocal8Bit(code.message()));
    // The file now lives under path, so auto-removal is turned off for the destructor.
    temp.setAutoRemove(false);
    return true;
}

} // namespace zentavo::ui
