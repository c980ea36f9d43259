// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/environment_settings.h"

#include "common/temp_dir.h"
#include "ui/services/settings_values.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace zentavo::ui {
namespace {

// Lists every entry of a folder, hidden ones included, to prove that a save leaves nothing beside
// the settings file.
QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// These are the defaults a caller hands to load. They come back for any value the file lacks or
// that cannot be read.
TEnvironmentSettings callerDefaults() {
    TEnvironmentSettings d;
    d.LastFolder = QStringLiteral("/home/user/start");
    d.Placement = QRect(100, 50, 800, 600);
    return d;
}

// Compares the fields the tests save and load. NewVersionNotifyURL is not among them and is
// checked on its own in the damaged-file test.
void expectSame(const TEnvironmentSettings& a, const TEnvironmentSettings& b) {
    EXPECT_EQ(a.LastFolder, b.LastFolder);
    EXPECT_EQ(a.Mask, b.Mask);
    EXPECT_EQ(a.IncludeSubDirs, b.IncludeSubDirs);
    EXPECT_EQ(a.XMLLog, b.XMLLog);
    EXPECT_EQ(a.ShowHints, b.ShowHints);
    EXPECT_EQ(a.FullPathInTitleBar, b.FullPathInTitleBar);
    EXPECT_EQ(a.NewVersionNotify, b.NewVersionNotify);
    EXPECT_EQ(a.NewVersionNotifyPrevVersion, b.NewVersionNotifyPrevVersion);
    EXPECT_EQ(a.NewVersionNotifyPrevDate, b.NewVersionNotifyPrevDate);
    EXPECT_EQ(a.NewVersionNotifyCheckDate, b.NewVersionNotifyCheckDate);
    EXPECT_EQ(a.PrintOptShowFileNumbers, b.PrintOptShowFileNumbers);
    EXPECT_EQ(a.PrintOptShowFullPaths, b.PrintOptShowFullPaths);
    EXPECT_EQ(a.PrintOptOmitExt, b.PrintOptOmitExt);
    EXPECT_EQ(a.AllowAddDuplicates, b.AllowAddDuplicates);
    EXPECT_EQ(a.NaturalSortNames, b.NaturalSortNames);
    EXPECT_EQ(a.ShowDateTaken, b.ShowDateTaken);
    EXPECT_EQ(a.Masks, b.Masks);
    EXPECT_EQ(a.RecentProjects, b.RecentProjects);
    EXPECT_EQ(a.SelFolderFilesGrid.ColumnWidths, b.SelFolderFilesGrid.ColumnWidths);
    EXPECT_EQ(a.SelFolderFilesGrid.SortOrder, b.SelFolderFilesGrid.SortOrder);
    EXPECT_EQ(a.ProjectFilesGrid.ColumnWidths, b.ProjectFilesGrid.ColumnWidths);
    EXPECT_EQ(a.PreviewGrid.ColumnWidths, b.PreviewGrid.ColumnWidths);
    EXPECT_EQ(a.Placement, b.Placement);
    EXPECT_EQ(a.Maximized, b.Maximized);
}

// The settings path ends in two fixed folder names and the file name 1.ini, built from major
// version 1.
TEST(EnvironmentSettings, FileNamedByMajorVersionInUserConfigFolder) {
    EXPECT_TRUE(environmentSettingsPath().endsWith(QStringLiteral("/Zentavo/Zentavo Pro/1.ini")))
        << environmentSettingsPath().toStdString();
    const struct {
        const char* version;
        int major;
    } rows[] = {{"1.0.0.0", 1}, {"12.3", 12}, {"7", 0},    {".5", 0},
                {"", 0},        {"a.b", 0},   {"1a.2", 0}, {"99999999999.1", 0}};
    // majorVersionOf takes the number before the first dot, so '12.3' gives 12. It gives 0 for
    // '7', which has no dot, for a non-numeric first part ('.5', 'a.b', '1a.2') and for a first
    // part too large for an int.
    for (const auto& r : rows)
        EXPECT_EQ(majorVersionOf(QString::fromLatin1(r.version)), r.major) << r.version;
}

TEST(EnvironmentSettings, FirstStartGivesDefaults) {
    TestDir dir;
    const TEnvironmentSettings d = callerDefaults();
    // Neither the file nor its folder exists. Load returns the caller's defaults unchanged and
    // creates nothing, as the last check confirms.
    const TEnvironmentSettings s = loadEnvironmentSettings(dir.file("missing/1.ini"), d);
    expectSame(s, d);
    EXPECT_EQ(s.LastFolder, QStringLiteral("/home/user/start"));
    EXPECT_TRUE(s.Mask.isEmpty());
    EXPECT_FALSE(s.IncludeSubDirs);
    // Fields that callerDefaults leaves unset show the struct's own defaults: hints, update
    // notices, file numbers, omitted extensions and natural sort are all on.
    EXPECT_TRUE(s.ShowHints);
    EXPECT_TRUE(s.NewVersionNotify);
    EXPECT_TRUE(s.PrintOptShowFileNumbers);
    EXPECT_FALSE(s.PrintOptShowFullPaths);
    EXPECT_TRUE(s.PrintOptOmitExt);
    EXPECT_TRUE(s.NaturalSortNames);
    EXPECT_FALSE(s.ShowDateTaken);
    // Default widths: six columns for each file grid, five for the preview grid, and sorting by
    // column 0.
    EXPECT_EQ(s.SelFolderFilesGrid.ColumnWidths, QList<int>({180, 110, 42, 72, 110, 110}));
    EXPECT_EQ(s.SelFolderFilesGrid.SortOrder, QStringLiteral("0"));
    EXPECT_EQ(s.ProjectFilesGrid.ColumnWidths, QList<int>({280, 110, 42, 72, 110, 110}));
    EXPECT_EQ(s.PreviewGrid.ColumnWidths, QList<int>({43, 122, 126, 160, 115}));
    EXPECT_FALSE(QFile::exists(dir.file("missing")));
}

TEST(EnvironmentSettings, EveryValueSurvivesSaveAndLoad) {
    TestDir dir;
    TEnvironmentSettings s;
    // The folder name holds a comma, a semicolon and a non-ASCII letter, which neither the ini
    // format nor the list handling may split or mangle. The mask's outer spaces must also survive.
    s.LastFolder = QStringLiteral("/home/user/Bilder, Fotos; 2024 ü");
    s.Mask = QStringLiteral("  *.jpg;*.png  ");
    s.IncludeSubDirs = true;
    s.XMLLog = true;
    s.ShowHints = false;
    s.FullPathInTitleBar = true;
    s.NewVersionNotify = false;
    s.NewVersionNotifyPrevVersion = QStringLiteral("2.1.0.7");
    // The previous date is a fractional day number and must compare exactly after the round trip.
    s.NewVersionNotifyPrevDate = 45123.541666666664;
    s.NewVersionNotifyCheckDate = QDate(2026, 12, 7);
    s.PrintOptShowFileNumbers = false;
    s.PrintOptShowFullPaths = true;
    s.PrintOptOmitExt = false;
    s.AllowAddDuplicates = true;
    s.NaturalSortNames = false;
    s.ShowDateTaken = true;
    // One mask starts the way QSettings marks an encoded variant and one looks like key=value.
    // Both must come back as plain text.
    s.Masks = {QStringLiteral("*.jpg;*.png"), QStringLiteral("@Variant(x)"), QStringLiteral("a=b")};
    // Recent projects are real files here, because load drops paths whose files are missing.
    s.RecentProjects = {dir.write("b project.zvp", "b"), dir.write("a,project.zvp", "a")};
    s.SelFolderFilesGrid = {{1, 2, 3, 4, 5, 16}, QStringLiteral("2 desc;0")};
    s.ProjectFilesGrid = {{6, 7, 8, 9, 10, 17}, {}};
    // The 0 in the preview widths must come back as 0, so loading accepts a zero width.
    s.PreviewGrid = {{11, 0, 13, 14, 15}, {}};
    // A negative left edge places the window on a screen left of the origin, and load keeps it
    // unchanged.
    s.Placement = QRect(-1280, 20, 1000, 700);
    s.Maximized = true;

    // Neither config folder exists yet, so save must create both.
    const QString path = dir.file("config/Zentavo Pro/1.ini");
    QString error;
    ASSERT_TRUE(saveEnvironmentSettings(path, s, &error)) << error.toStdString();
    expectSame(loadEnvironmentSettings(path, callerDefaults()), s);

    // Saved in place of an older file, with nothing left beside it.
    s.Masks.clear();
    s.RecentProjects.clear();
    s.Mask.clear();
    ASSERT_TRUE(saveEnvironmentSettings(path, s, &error)) << error.toStdString();
    expectSame(loadEnvironmentSettings(path, callerDefaults()), s);
    // Only 1.ini remains, so the save leaves no temporary or backup file in the folder.
    EXPECT_EQ(folderEntries(dir.file("config/Zentavo Pro")), QStringList{"1.ini"});

    // Readable for a person: plain sections, names and text forms.
    const QString text = QString::fromUtf8(dir.read("config/Zentavo Pro/1.ini"));
    for (const char* line :
         {"[Settings]", "ShowHints=0", "IncludeSubDirs=1", "NaturalSortNames=0", "ShowDateTaken=1",
          "NewVersionNotifyCheckDate=2026-12-07", "[Placement]", "Left=-1280", "Right=-280",
          "Top=20", "Bottom=720", "Maximized=1", "[SelFolderFilesGrid]",
          "Columns=\"Path;LastModifiedDate;Type;Size;CreatedDate;DateTaken\"",
          "ColumnWidths=\"1;2;3;4;5;16\"", "SortOrder=\"2 desc;0\"", "[PreviewGrid]",
          "Columns=\"FileNo;SourcePath;Action;TargetPath;Error\""})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}

TEST(EnvironmentSettings, DateIsWrittenWithTheLocaleSeparatorAndReadWithEither) {
    const QLocale german(QLocale::German, QLocale::Germany), english(QLocale::English);
    // settingDateText writes the locale's decimal separator: a comma for German, a dot for
    // English.
    EXPECT_EQ(settingDateText(45123.5, german), QStringLiteral("45123,5"));
    EXPECT_EQ(settingDateText(45123.5, english), QStringLiteral("45123.5"));
    const struct {
        const char* text;
        double day;
    } rows[] = {{"45123,5", 45123.5}, {"45123.5", 45123.5}, {" 7 ", 7}, {"", 0},
                {"abc", 0},           {"1.234,5", 0},       {"inf", 0}, {"nan", 0}};
    // parseSettingDate accepts a comma or a dot under either locale and trims spaces. A grouped
    // number, a word, infinity and NaN all give 0.
    for (const auto& r : rows) {
        EXPECT_EQ(parseSettingDate(QString::fromUtf8(r.text), german), r.day) << r.text;
        EXPECT_EQ(parseSettingDate(QString::fromUtf8(r.text), english), r.day) << r.text;
    }
}

TEST(EnvironmentSettings, MaskHistoryMovesToTopAndSixteenMostRecentComeBack) {
    QStringList masks;
    pushMaskHistory(masks, QStringLiteral("*.jpg"));
    pushMaskHistory(masks, QStringLiteral("*.png"));
    // ' *.JPG ' is trimmed and matches '*.jpg' regardless of case, so it replaces that entry at
    // the top in its new spelling. The blank mask is ignored.
    pushMaskHistory(masks, QStringLiteral(" *.JPG "));
    pushMaskHistory(masks, QStringLiteral("   "));
    EXPECT_EQ(masks, QStringList({"*.JPG", "*.png"}));

    masks.clear();
    for (int i = 0; i < 20; ++i)
        pushMaskHistory(masks, QStringLiteral("*.m%1").arg(i));
    ASSERT_EQ(masks.size(), 20); // unlimited while the program runs

    TestDir dir;
    TEnvironmentSettings s;
    s.Masks = masks;
    ASSERT_TRUE(saveEnvironmentSettings(dir.file("1.ini"), s));
    QStringList expected;
    // Newest first, the list runs from *.m19 down to *.m0. After a save and a load only the first
    // 16 remain, *.m19 to *.m4.
    for (int i = 19; i >= 4; --i)
        expected.append(QStringLiteral("*.m%1").arg(i));
    EXPECT_EQ(loadEnvironmentSettings(dir.file("1.ini"), {}).Masks, expected);
}

TEST(EnvironmentSettings, RecentProjectsMoveToTopKeepTwelveAndDropMissingFiles) {
    TestDir dir;
    QStringList recents;
    // Each new project goes to the top, so the list runs from p11 down to p0.
    for (int i = 0; i < 12; ++i)
        addRecentProject(recents, dir.write(QStringLiteral("p%1.zvp").arg(i), "x"));
    // Adding p3 again moves it to the top without a second copy, and p0 stays last.
    addRecentProject(recents, dir.file("p3.zvp"));
    EXPECT_EQ(recents.size(), 12);
    EXPECT_EQ(recents.first(), dir.file("p3.zvp"));
    EXPECT_EQ(recents.count(dir.file("p3.zvp")), 1);
    EXPECT_EQ(recents.last(), dir.file("p0.zvp"));

    // A 13th distinct project pushes the oldest, p0, off the end.
    addRecentProject(recents, dir.write("p12.zvp", "x"));
    EXPECT_EQ(recents.size(), 12);
    EXPECT_EQ(recents.first(), dir.file("p12.zvp"));
    EXPECT_FALSE(recents.contains(dir.file("p0.zvp")));
    // Paths are compared by the platform's rule: exact here.
    addRecentProject(recents, dir.file("P12.zvp"));
    // P12 and p12 differ only in case and both are kept, with P12 on top. P12 was never created,
    // so adding a project does not check that its file exists.
    EXPECT_EQ(recents.mid(0, 2), QStringList({dir.file("P12.zvp"), dir.file("p12.zvp")}));

    // Files gone since the last run drop out; the rest keep their order.
    TEnvironmentSettings s;
    s.RecentProjects = recents;
    ASSERT_TRUE(saveEnvironmentSettings(dir.file("1.ini"), s));
    // Deleting p12 and p5 after the save makes them missing when the file is loaded.
    ASSERT_TRUE(QFile::remove(dir.file("p12.zvp")));
    ASSERT_TRUE(QFile::remove(dir.file("p5.zvp")));
    QStringList expected = recents;
    expected.removeAll(dir.file("P12.zvp")); // never existed
    expected.removeAll(dir.file("p12.zvp"));
    expected.removeAll(dir.file("p5.zvp"));
    EXPECT_EQ(loadEnvironmentSettings(dir.file("1.ini"), {}).RecentProjects, expected);
}

TEST(EnvironmentSettings, HandWrittenListsAreReadByPositionUpToTheLimit) {
    TestDir dir;
    // %20 is how a QSettings ini group name spells a space. The keys are written from 14 down to
    // 0, and every named file exists.
    QByteArray ini = "[Recent%20Projects]\n";
    for (int i = 14; i >= 0; --i)
        ini += QByteArray::number(i) + "=" + dir.write(QStringLiteral("r%1").arg(i), "x").toUtf8() +
               "\n";
    // The key 'x' is not a number and is ignored. The masks use keys 2, 10 and 0, an empty key 1,
    // and a named key.
    ini += "x=" + dir.file("r0").toUtf8() + "\n[Masks]\n2=*.c\n10=*.k\n0=*.a\n1=\nname=*.z\n";
    const TEnvironmentSettings s = loadEnvironmentSettings(dir.write("1.ini", ini), {});
    QStringList expected;
    for (int i = 0; i < 12; ++i)
        expected.append(dir.file(QStringLiteral("r%1").arg(i)));
    // Entries are ordered by key number rather than by file order and cut at 12, giving r0 to r11.
    EXPECT_EQ(s.RecentProjects, expected);
    // Numeric order puts 10 after 2. The empty mask and the 'name' key are dropped.
    EXPECT_EQ(s.Masks, QStringList({"*.a", "*.c", "*.k"}));
}

TEST(EnvironmentSettings, ColumnWidthsChangeOnlyWhatTheyCan) {
    const struct {
        const char* text;
        QList<int> widths;
    } rows[] = {
        {"100;200", {100, 200, 3, 4, 5}},
        {"100;abc;50", {100, 2, 50, 4, 5}},
        {";;7", {1, 2, 7, 4, 5}},
        {"-5; 20 ;1.5", {1, 20, 3, 4, 5}},
        {"", {1, 2, 3, 4, 5}},
        {"9;9;9;9;9;9;9", {9, 9, 9, 9, 9}},
    };
    for (const auto& r : rows) {
        QList<int> widths{1, 2, 3, 4, 5};
        // Each entry replaces the width at its own position when it parses. '-5', '1.5', 'abc' and
        // empty entries keep the old width, ' 20 ' is trimmed and taken, and entries past the
        // list's length are ignored, so the list never changes size.
        applyColumnWidths(widths, QString::fromUtf8(r.text));
        EXPECT_EQ(widths, r.widths) << r.text;
    }
}

TEST(EnvironmentSettings, DamagedFileKeepsDefaultsWhereUnreadable) {
    TestDir dir;
    // Fills 4096 bytes with a fixed arithmetic pattern that is not a readable ini file.
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + 13) % 256);
    const TEnvironmentSettings d = callerDefaults();
    // An unreadable file and an empty file both leave every compared field at the caller's
    // defaults.
    expectSame(loadEnvironmentSettings(dir.write("garbage.ini", garbage), d), d);
    expectSame(loadEnvironmentSettings(dir.write("empty.ini", ""), d), d);

    const QString path = dir.write("newer.ini", "[Settings]\n"
                                                "ShowHints=abc\n"
                                                "XMLLog=1\n"
                                                "IncludeSubDirs=2\n"
                                                "Mask=*.txt\n"
                                                "NewVersionNotifyPrevDate=soon\n"
                                                "SomethingNew=42\n"
                                                "NewVersionNotifyCheckDate=someday\n"
                                                "NewVersionNotifyURL= https://example.org/v \n"
                                                "[SelFolderFilesGrid]\n"
                                                "ColumnWidths=abc\n"
                                                "[PreviewGrid]\n"
                                                "ColumnWidths=\"50;x\"\n"
                                                "[Placement]\n"
                                                "Left=1.5\n"
                                                "Top=10\n"
                                                "Maximized=yes\n"
                                                "[FutureSection]\n"
                                                "Value=@Variant(\\0\\0\\0\\x7f)\n");
    // Only values in their expected form replace defaults. 'abc', '2', 'yes', 'soon', 'someday'
    // and the 'abc' widths are ignored, while XMLLog=1 and the mask are taken. '50;x' changes only
    // the first preview width.
    const TEnvironmentSettings s = loadEnvironmentSettings(path, d);
    TEnvironmentSettings expected = d;
    expected.XMLLog = true;
    expected.Mask = QStringLiteral("*.txt");
    expected.PreviewGrid.ColumnWidths[0] = 50;
    // Left=1.5 is rejected and Top=10 is taken. The default bottom edge stays at 50 + 600 = 650,
    // so the height becomes 650 - 10 = 640.
    expected.Placement = QRect(100, 10, 800, 640); // the default edges but the top
    expectSame(s, expected);
    // The URL is read even though expectSame does not compare it, and its surrounding spaces are
    // trimmed.
    EXPECT_EQ(s.NewVersionNotifyURL, "https://example.org/v");

    // Saving over it keeps what this version does not know; a damaged file is replaced whole.
    ASSERT_TRUE(saveEnvironmentSettings(path, s));
    EXPECT_TRUE(dir.read("newer.ini").contains("[FutureSection]"));
    EXPECT_TRUE(dir.read("newer.ini").contains("SomethingNew=42"));
    EXPECT_TRUE(dir.read("newer.ini").contains("NewVersionNotifyURL"));
    expectSame(loadEnvironmentSettings(path, {}), s);
    QString error;
    // The garbage file is replaced by a file that saves and loads cleanly.
    ASSERT_TRUE(saveEnvironmentSettings(dir.file("garbage.ini"), s, &error)) << error.toStdString();
    expectSame(loadEnvironmentSettings(dir.file("garbage.ini"), {}), s);
}

// Writes with the process's file size limit lowered, as on a full disk.
bool saveWithFileSizeLimit(const QString& path, const TEnvironmentSettings& s, QString* error) {
    // Keeps the current limits so they can be restored after the save.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit low = old;
    // Only the soft limit drops, to 16 bytes, so a settings file cannot be written in full.
    // Raising it back later stays within the unchanged hard limit.
    low.rlim_cur = 16;
    // Writing past the limit raises SIGXFSZ, whose default action ends the process. Ignoring the
    // signal first makes the write fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &low);
    const bool ok = saveEnvironmentSettings(path, s, error);
    // The limit and the handler are restored in reverse order, whatever the save returned.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    return ok;
}

TEST(EnvironmentSettings, FailedSaveReportsWhyAndKeepsTheOldFile) {
    TestDir dir;
    TEnvironmentSettings s;
    s.Masks = {QStringLiteral("*.new")};
    TEnvironmentSettings old;
    old.Masks = {QStringLiteral("*.old")};
    const QString path = dir.file("1.ini");

    // The old file either read cleanly (its bytes are copied first) or damaged (not copied).
    for (const bool damaged : {false, true}) {
        if (damaged)
            dir.write("1.ini", QByteArray(100, '\0') + "[Masks]\n0=*.old\n");
        else
            ASSERT_TRUE(saveEnvironmentSettings(path, old));
        const QByteArray before = dir.read("1.ini");
        QString error;
        // The failed save must name the file in its error, leave the old bytes intact and leave no
        // other entry in the folder.
        EXPECT_FALSE(saveWithFileSizeLimit(path, s, &error)) << damaged;
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_EQ(dir.read("1.ini"), before) << damaged;
        EXPECT_EQ(folderEntries(dir.path()), QStringList{"1.ini"}) << damaged;
    }

    QString error;
    // A regular file stands where the parent folder would have to be created, so the save fails
    // with a message.
    dir.write("blocked", "a file where the folder should be");
    EXPECT_FALSE(saveEnvironmentSettings(dir.file("blocked/1.ini"), s, &error));
    EXPECT_FALSE(error.isEmpty());

    if (geteuid() == 0)
        return; // the superuser writes into read-only folders
    ASSERT_TRUE(saveEnvironmentSettings(path, old));
    const QByteArray before = dir.read("1.ini");
    // With owner read and execute only, the file stays readable but nothing can be created in the
    // folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    error.clear();
    EXPECT_FALSE(saveEnvironmentSettings(path, s, &error));
    // Write permission comes back before the checks run, so the test folder can still be removed
    // afterwards.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(dir.read("1.ini"), before);
}

TEST(EnvironmentSettings, WindowOffThePrimaryScreenGoesToItsWorkArea) {
    const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const QRect workArea(0, 0, 1920, 1040);
    // placementOnScreens takes the saved rectangle, the list of screens, the primary screen's
    // index and that screen's work area. At x 1500, 420 of the window's 800 pixels lie on the
    // primary screen and 380 on the second, so it stays. At x 1800 only 120 lie on the primary, so
    // it moves to the work area. An empty rectangle stays empty.
    const struct {
        QRect saved;
        QRect placed;
    } rows[] = {
        {QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},   // on the primary screen
        {QRect(2000, 100, 800, 600), workArea},                   // on the second screen
        {QRect(1500, 100, 800, 600), QRect(1500, 100, 800, 600)}, // mostly on the primary
        {QRect(1800, 100, 800, 600), workArea},                   // mostly on the second
        {QRect(-3000, -2000, 800, 600), workArea},                // on no screen
        {QRect(5000, 100, 800, 600), workArea},                   // on no screen
        {QRect(), QRect()},
    };
    for (const auto& r : rows)
        EXPECT_EQ(placementOnScreens(r.saved, screens, 0, workArea), r.placed) << r.saved.x();
    // The primary screen need not be the first.
    const QRect second(1920, 0, 1280, 984);
    // With index 1 the second screen is primary. A window wholly on it stays, and one on the first
    // screen moves to the second screen's work area.
    EXPECT_EQ(placementOnScreens(QRect(2000, 100, 800, 600), screens, 1, second),
              QRect(2000, 100, 800, 600));
    EXPECT_EQ(placementOnScreens(QRect(100, 100, 800, 600), screens, 1, second), second);
}

} // namespace
} // namespace zentavo::ui
