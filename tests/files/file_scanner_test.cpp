// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_scanner.h"

#include "common/raw_tree.h"
#include "common/temp_dir.h"
#include "files/file_times_fixture.h"
#include "platform/date_time_text.h"
#include "platform/file_name.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zentavo;

namespace {

// The parameters of one scan, with the folder browser's use as defaults.
struct Scan {
    QString mask = QStringLiteral("*.*");
    bool addReadOnly = true;
    bool addHidden = false;
    bool addSubDirs = true;
    bool showFullPath = false;
    bool extraInfo = false;
    TFolderScanRange range = fsgFile;
};

// Starting from a "stale" row lets each caller check that a successful scan replaces the matrix
// rather than appending to it.
TStringMatrix scan(TFileScanner& scanner, const QString& root, const Scan& s = {}) {
    TStringMatrix rows{{QStringLiteral("stale")}};
    scanner.ReadFileNames(root, root, s.mask, s.addReadOnly, s.addHidden, false, s.addSubDirs,
                          s.showFullPath, s.extraInfo, s.range, nullptr, rows);
    return rows;
}

// value(1) yields an empty string for a row with fewer than two cells.
QStringList names(const TStringMatrix& rows) {
    QStringList out;
    for (const QStringList& row : rows)
        out.append(row.value(1));
    return out;
}

// Sorting lets the comparisons ignore the order of the scan.
QStringList sortedNames(TFileScanner& scanner, const QString& root, const Scan& s = {}) {
    QStringList out = names(scan(scanner, root, s));
    out.sort();
    return out;
}

} // namespace

TEST(FileScanner, MaskPartsAreSearchedOneAfterAnother) {
    TestDir dir;
    for (const char* name : {"a.jpg", "b.PNG", "c.txt", "d", "e.tar.gz"})
        dir.write(name, "x");
    struct Row {
        const char* mask;
        QStringList expected;
    };
    // "*.*;*.txt" lists c.txt twice, because each part is searched on its own and duplicates are
    // kept. Empty or blank masks list every file, "?.TXT" ignores case, and a trailing ";" adds no
    // part.
    const Row rows[] = {
        {"*.jpg; *.png", {"a.jpg", "b.PNG"}},
        {"*.*;*.txt", {"a.jpg", "b.PNG", "c.txt", "c.txt", "d", "e.tar.gz"}},
        {"", {"a.jpg", "b.PNG", "c.txt", "d", "e.tar.gz"}},
        {"   ", {"a.jpg", "b.PNG", "c.txt", "d", "e.tar.gz"}},
        {"?.TXT", {"c.txt"}},
        {"*.gz;*.jpg;", {"a.jpg", "e.tar.gz"}},
        {"nothing.*", {}},
    };
    TFileScanner scanner;
    for (const Row& r : rows) {
        Scan s;
        s.mask = r.mask;
        EXPECT_EQ(sortedNames(scanner, dir.path(), s), r.expected) << r.mask;
    }
    // The second part's entries follow all of the first part's.
    Scan twice;
    twice.mask = QStringLiteral("*.*;*.txt");
    // Without sorting, the second part's only match comes last.
    EXPECT_EQ(names(scan(scanner, dir.path(), twice)).last(), "c.txt");
}

TEST(FileScanner, NamesOfSubfoldersAreRelativeOrFull) {
    TestDir dir;
    dir.write("top.txt", "x");
    dir.write("sub/mid.txt", "x");
    dir.write("sub/deeper/low.txt", "x");
    TFileScanner scanner;

    const QStringList relative = names(scan(scanner, dir.path()));
    ASSERT_EQ(relative.size(), 3);
    EXPECT_EQ(relative[0], "top.txt"); // a folder's own entries come before its subfolders'
    EXPECT_EQ(relative[1], "sub/mid.txt");
    EXPECT_EQ(relative[2], "sub/deeper/low.txt");

    Scan full;
    full.showFullPath = true;
    // A root that ends in "/" still gives full paths without a doubled slash.
    EXPECT_EQ(names(scan(scanner, dir.path() + "/", full)).last(), dir.file("sub/deeper/low.txt"));

    Scan flat;
    flat.addSubDirs = false;
    EXPECT_EQ(names(scan(scanner, dir.path(), flat)), QStringList{"top.txt"});
}

TEST(FileScanner, RangeSelectsFilesFoldersOrBoth) {
    TestDir dir;
    dir.write("f.txt", "abc");
    dir.write("sub/g.txt", "x");
    ASSERT_EQ(mkfifo(dir.file("pipe").toLocal8Bit().constData(), 0600), 0);
    TFileScanner scanner;
    Scan s;
    s.range = fsgFolder;
    const TStringMatrix folders = scan(scanner, dir.path(), s);
    ASSERT_EQ(folders.size(), 1);
    // Only the subfolder is listed. Its row starts with kind "0" and size "0", and the named pipe
    // appears in neither range.
    EXPECT_EQ(folders[0].mid(0, 3), (QStringList{"0", "sub", "0"}));
    s.range = fsgBoth;
    EXPECT_EQ(sortedNames(scanner, dir.path(), s), (QStringList{"f.txt", "sub", "sub/g.txt"}));
}

TEST(FileScanner, MatrixRowHoldsKindNameSizeAndTimes) {
    TestDir dir;
    const QString path = dir.write("f.txt", "12345");
    const QDateTime written(QDate(2024, 3, 5), QTime(14, 7, 9));
    // The row shown below holds the first of these two times in cell 3 and the second in cell 5.
    setFileTimes(path, written, written.addDays(1));
    TFileScanner scanner;
    const TStringMatrix rows = scan(scanner, dir.path());
    ASSERT_EQ(rows.size(), 1);
    ASSERT_EQ(rows[0].size(), 6);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[0][1], "f.txt");
    EXPECT_EQ(rows[0][2], "5");
    // Times are written as month/day/year with a 12-hour clock and AM/PM.
    EXPECT_EQ(rows[0][3], "3/5/2024 2:07:09 PM");
    EXPECT_FALSE(rows[0][4].isEmpty());
    EXPECT_EQ(rows[0][5], "3/6/2024 2:07:09 PM");
}

TEST(FileScanner, FilesOver4GiBReportTheirFullSize) {
    TestDir dir;
    QFile f(dir.file("big.bin"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(5LL * 1024 * 1024 * 1024)); // sparse: takes no disk space
    f.close();
    TFileScanner scanner;
    const TStringMatrix rows = scan(scanner, dir.path());
    ASSERT_EQ(rows.size(), 1);
    // 5 GiB is 5 * 1024³ = 5368709120 bytes, which is more than 32 bits can count.
    EXPECT_EQ(rows[0][2], "5368709120");
}

TEST(FileScanner, HiddenAndReadOnlyEntriesNeedTheirSwitch) {
    TestDir dir;
    dir.write("plain.txt", "x");
    dir.write(".hidden.txt", "x");
    dir.write(".config/inside.txt", "x");
    const QString locked = dir.write("locked.txt", "x");
    ASSERT_EQ(chmod(locked.toLocal8Bit().constData(), 0444), 0);
    TFileScanner scanner;

    Scan dropUse; // a folder dropped onto the source list
    dropUse.addReadOnly = false;
    EXPECT_EQ(sortedNames(scanner, dir.path(), dropUse), QStringList{"plain.txt"});

    Scan browser; // the folder browser adds read-only files
    EXPECT_EQ(sortedNames(scanner, dir.path(), browser), (QStringList{"locked.txt", "plain.txt"}));

    Scan all;
    all.addHidden = true;
    // A name starting with "." is hidden, and files inside a hidden folder also need addHidden.
    EXPECT_EQ(sortedNames(scanner, dir.path(), all),
              (QStringList{".config/inside.txt", ".hidden.txt", "locked.txt", "plain.txt"}));
}

// a/back-to-root loops back to the root, and a/to-b leads to b, yet each file appears once. The
// link to a file is listed under its own name.
TEST(FileScanner, LinkCycleEndsAndEachFolderIsReadOnce) {
    TestDir dir;
    dir.write("a/file.txt", "x");
    dir.write("b/other.txt", "x");
    ASSERT_TRUE(QFile::link(dir.path(), dir.file("a/back-to-root")));
    ASSERT_TRUE(QFile::link(dir.file("b"), dir.file("a/to-b")));
    ASSERT_TRUE(QFile::link(dir.file("a/file.txt"), dir.file("file-link.txt")));
    TFileScanner scanner;
    QStringList found = names(scan(scanner, dir.path()));
    for (QString& name : found)
        name = name.section(u'/', -1);
    found.sort();
    EXPECT_EQ(found, (QStringList{"file-link.txt", "file.txt", "other.txt"}));
}

TEST(FileScanner, ProgressReportsEveryEntryAndCancelStopsTheScan) {
    TestDir dir;
    for (int i = 0; i < 5; ++i)
        dir.write(QStringLiteral("f%1.txt").arg(i), "x");
    dir.write("skip.dat", "x");
    dir.write("sub/g.txt", "x");

    TFileScanner scanner;
    int calls = 0;
    // Each report carries no sender, index -1, an empty destination and the running count. When
    // the count is positive, the source is the name of a matched entry.
    scanner.SetOnProgress([&](QObject* sender, int index, int count, const QString& src,
                              const QString& dest, bool& cancel) {
        ++calls;
        EXPECT_EQ(sender, nullptr);
        EXPECT_EQ(index, -1);
        EXPECT_TRUE(dest.isEmpty());
        EXPECT_EQ(count, scanner.Count());
        if (count > 0) {
            EXPECT_TRUE(src.startsWith(u'f') || src == "g.txt") << src.toStdString();
        }
        // Cancelling at the third match leaves exactly three rows, and NeedAbort stays set
        // afterwards.
        cancel = count == 3;
    });
    Scan s;
    s.mask = QStringLiteral("*.txt");
    const TStringMatrix cancelled = scan(scanner, dir.path(), s);
    EXPECT_EQ(cancelled.size(), 3);
    EXPECT_TRUE(scanner.NeedAbort());

    // A nested call after a cancel returns at once, leaving the output alone.
    TStringMatrix rows = cancelled;
    // A second argument different from the root makes this a nested call, which returns at once
    // after a cancel.
    scanner.ReadFileNames(dir.path(), dir.file("sub"), "*.*", true, false, false, true, false,
                          false, fsgFile, nullptr, rows);
    EXPECT_EQ(rows, cancelled);

    // A new top-level scan starts afresh.
    scanner.SetOnProgress(
        [&](QObject*, int, int, const QString&, const QString&, bool&) { ++calls; });
    calls = 0;
    EXPECT_EQ(scan(scanner, dir.path(), s).size(), 6);
    EXPECT_FALSE(scanner.NeedAbort());
    EXPECT_EQ(scanner.Count(), 6);
    // Only the six "*.txt" matches are counted, so skip.dat never triggers a report.
    EXPECT_EQ(calls, 6); // entries the mask does not match are not reported
}

// Any bytes but "/" and NUL make a name: each is listed as exactly that name, except names with a
// line break or a tab, which a file list cannot keep: those are refused and reported, and so is a
// folder with such a name, which is not read.
TEST(FileScanner, NamesAreListedExactlyOrRefused) {
    TestDir dir;
    for (const QByteArray& name :
         {QByteArray("caf\xE9.txt"), QByteArray("caf\xC3\xA9.txt"), QByteArray(" a*?<b> "),
          QByteArray("line\nbreak"), QByteArray("cr\r"), QByteArray("tab\tx"),
          QByteArray("bad\nfolder/inner"), QByteArray("sub/ok")})
        ASSERT_TRUE(test::writeRaw(dir.path(), name, "x"));
    TFileScanner scanner;
    Scan fullPaths;
    fullPaths.showFullPath = true;
    QStringList listed = names(scan(scanner, dir.path(), fullPaths));
    listed.sort();
    QStringList expected;
    for (const QByteArray& name : {QByteArray(" a*?<b> "), QByteArray("caf\xC3\xA9.txt"),
                                   QByteArray("caf\xE9.txt"), QByteArray("sub/ok")})
        expected << platform::decodeFileName(QByteArray(dir.path().toUtf8() + '/' + name));
    expected.sort();
    EXPECT_EQ(listed, expected);
    // Every listed path reaches an existing file, so the decoded names round-trip to the real
    // bytes.
    for (const QString& path : listed)
        EXPECT_NE(platform::fileStatus(path).kind, platform::FileKind::Missing);
    QStringList refused = scanner.RefusedNames();
    refused.sort();
    // The folder with a line break is refused as a whole, and its "inner" file is neither listed
    // nor refused.
    EXPECT_EQ(refused, QStringList({dir.file("bad\nfolder"), dir.file("cr\r"),
                                    dir.file("line\nbreak"), dir.file("tab\tx")}));
    scan(scanner, dir.file("sub"));
    // A new scan clears the previous scan's refusals.
    EXPECT_TRUE(scanner.RefusedNames().isEmpty());
}

TEST(FileScanner, BlankOrMissingFolder) {
    TestDir dir;
    TFileScanner scanner;
    TStringMatrix rows{{QStringLiteral("stale")}};
    // A blank root clears the matrix, and it also clears the list when one is given.
    scanner.ReadFileNames("  ", "  ", "*.*", true, false, false, true, false, false, fsgFile,
                          nullptr, rows);
    EXPECT_TRUE(rows.isEmpty());

    QStringList list{QStringLiteral("stale")};
    scanner.ReadFileNames(" ", " ", "*.*", true, false, false, true, false, false, fsgFile, &list,
                          rows);
    EXPECT_TRUE(list.isEmpty());

    rows = {{QStringLiteral("kept")}};
    // A missing folder leaves the output untouched, so the "kept" row survives.
    scanner.ReadFileNames(dir.file("missing"), dir.file("missing"), "*.*", true, false, false, true,
                          false, false, fsgFile, nullptr, rows);
    EXPECT_EQ(rows.size(), 1);

    EXPECT_TRUE(scan(scanner, dir.path()).isEmpty()); // an empty folder
}

TEST(FileScanner, FolderRemovedDuringTheScanIsSkipped) {
    TestDir dir;
    dir.write("f.txt", "x");
    dir.write("gone/x.txt", "x");
    dir.write("kept/y.txt", "x");
    TFileScanner scanner;
    // Each report deletes "gone". The root's own f.txt is reported before its subfolders are read,
    // so "gone" is already missing when its turn comes and is skipped without error.
    scanner.SetOnProgress([&](QObject*, int, int, const QString&, const QString&, bool&) {
        QDir(dir.file("gone")).removeRecursively();
    });
    EXPECT_EQ(sortedNames(scanner, dir.path()), (QStringList{"f.txt", "kept/y.txt"}));
}

TEST(FileScanner, ListFormWithAndWithoutSortablePrefix) {
    TestDir dir;
    dir.write("b.txt", "12345");
    dir.write("a/c.txt", "x");
    TFileScanner scanner;
    TStringMatrix unused;
    QStringList list;
    // When a list is given, entries go into the list as plain names and the matrix stays empty.
    scanner.ReadFileNames(dir.path(), dir.path(), "*.*", true, false, false, true, false, false,
                          fsgBoth, &list, unused);
    list.sort();
    EXPECT_EQ(list, (QStringList{"a", "a/c.txt", "b.txt"}));
    EXPECT_TRUE(unused.isEmpty());

    // This call has no subfolders but does ask for extra info. Each line is then a kind digit,
    // three 17-digit fields, a 15-digit size and the name.
    scanner.ReadFileNames(dir.path(), dir.path(), "*.*", true, false, false, false, false, true,
                          fsgBoth, &list, unused);
    list.sort();
    ASSERT_EQ(list.size(), 2);
    const QRegularExpression line(
        QStringLiteral("^([01])(\\d{17})(\\d{17})(\\d{17})(\\d{15})(.*)$"));
    const auto folder = line.match(list[0]);
    const auto file = line.match(list[1]);
    ASSERT_TRUE(folder.hasMatch()) << list[0].toStdString();
    ASSERT_TRUE(file.hasMatch()) << list[1].toStdString();
    // Kind "0" marks a folder, so after sorting the folder comes before the file.
    EXPECT_EQ(folder.captured(1), "0"); // folders sort first
    EXPECT_EQ(folder.captured(6), "a");
    EXPECT_EQ(file.captured(5), "000000000000005");
    EXPECT_EQ(file.captured(6), "b.txt");
    const QDateTime written = QFileInfo(dir.file("b.txt")).lastModified();
    // The second 17-digit field is the modification time as yyyyMMddHHmmsszzz. For example, a time
    // of 5 March 2024 14:07:09.000 would read 20240305140709000.
    EXPECT_EQ(file.captured(3), written.toString(QStringLiteral("yyyyMMddHHmmsszzz")));
}

TEST(FileScanner, CurrentFolderStaysAsItWas) {
    TestDir dir;
    dir.write("sub/x.txt", "x");
    const QString before = QDir::currentPath();
    TFileScanner scanner;
    scan(scanner, dir.path());
    // Scanning must leave the process's current folder as it was.
    EXPECT_EQ(QDir::currentPath(), before);
}
