// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/temp_dir.h"
#include "export_fixture.h"
#include "grid/export_error.h"
#include "grid/text_export.h"
#include "locale_guard.h"
#include "print_qt.h"

#include <gtest/gtest.h>

using namespace zentavo;

namespace {

// Exports with emReplaceInsert into a new temporary folder and returns the file's exact bytes, so
// each test can check them byte for byte.
QByteArray exportText(TKTExport2Text& writer, const TExportTable& table) {
    TestDir dir;
    writer.SrcDataset = &table;
    writer.ExportMode = emReplaceInsert;
    writer.ExportToFile(dir.file("out.txt"));
    return dir.read("out.txt");
}

// No line end here: tests append "\r\n" themselves, because a table without data rows ends right
// after the title.
const QByteArray kTitleTab = "FileName\tLastModifiedDate\tFileType\tFileSize\tCreatedDate";

} // namespace

// With tabs as separator, a comma alone is not quoted. A value holding quotes, a tab and CR LF is
// quoted, with each inner quote doubled. Null cells write nothing between their tabs.
TEST(TextExport, TabSeparatedFile) {
    TKTExport2Text writer;
    const TExportTable table = grid_test::smallFileList();
    EXPECT_SAME_BYTES(exportText(writer, table),
                      kTitleTab + "\r\n"
                                  "/photos/a,b.jpg\t4/9/2024 1:45:10 PM\tjpg\t1234\t2/1/2024\r\n"
                                  "\"say \"\"hi\"\"\tx\r\ny;z\"\t\t\t0.5\t\r\n");
}

// Each value holding a comma, tab, lone CR, lone LF or quote is quoted, and the inner quote is
// doubled; a value of two spaces stays bare.
TEST(TextExport, CsvFileQuotesWhatNeedsIt) {
    TKTExport2Text writer;
    writer.SetSeparator(",");
    TExportTable table(exportFieldsFor(egkActions));
    table.AppendValues({"a,b", "  ", "tab\there"});
    table.AppendValues({"cr\rx", "lf\nx", "q\"x"});
    EXPECT_SAME_BYTES(exportText(writer, table), "ActionType,ActionParameters,ActionPreview\r\n"
                                                 "\"a,b\",  ,\"tab\there\"\r\n"
                                                 "\"cr\rx\",\"lf\nx\",\"q\"\"x\"\r\n");
}

TEST(TextExport, NoDataRowsAndSingleColumns) {
    TKTExport2Text writer;
    const TExportTable empty(exportFieldsFor(egkFileList));
    EXPECT_SAME_BYTES(exportText(writer, empty), kTitleTab);

    // In a one-column table the tab inside the value is written without quotes.
    TExportTable one({{"Name", ftString, 20}});
    one.AppendValues({"a\tb"});
    TKTExport2Text single;
    EXPECT_SAME_BYTES(exportText(single, one), "Name\r\na\tb\r\n");
}

// Under a German locale 2.5 is written "2,5" in the tab file but "2.5" with comma separators.
TEST(TextExport, CsvNumbersUseAPointWhateverTheLocale) {
    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    TExportTable table({{"Size", ftFloat, 0}, {"Name", ftString, 9}});
    table.AppendValues({2.5, "x"});
    TKTExport2Text tab;
    EXPECT_SAME_BYTES(exportText(tab, table), "Size\tName\r\n2,5\tx\r\n");
    TKTExport2Text csv;
    csv.SetSeparator(",");
    EXPECT_SAME_BYTES(exportText(csv, table), "Size,Name\r\n2.5,x\r\n");
}

// "utf8" and "UnicodeLittle" are reported as "UTF-8" and "UTF-16", and each adds a byte order
// mark. The default writer emits the same value bytes without a mark. "ASCII" writes the non-ASCII
// character as '?'.
TEST(TextExport, EncodingsAndByteOrderMarks) {
    TExportTable table({{"N", ftString, 9}, {"M", ftString, 9}});
    table.AppendValues({QString::fromUtf8("\xc3\xa9"), "x"});
    TKTExport2Text ansi;
    EXPECT_SAME_BYTES(exportText(ansi, table), "N\tM\r\n\xc3\xa9\tx\r\n");
    TKTExport2Text utf8;
    utf8.SetEncoding("utf8");
    EXPECT_EQ(utf8.Encoding(), "UTF-8");
    EXPECT_SAME_BYTES(exportText(utf8, table), "\xEF\xBB\xBFN\tM\r\n\xc3\xa9\tx\r\n");
    TKTExport2Text utf16;
    utf16.SetEncoding("UnicodeLittle");
    EXPECT_EQ(utf16.Encoding(), "UTF-16");
    // Only the mark and the first two characters are checked, each character taking two bytes.
    EXPECT_SAME_BYTES(exportText(utf16, table).left(6), QByteArray("\xFF\xFEN\0\t\0", 6));
    TKTExport2Text ascii;
    ascii.SetEncoding("ASCII");
    EXPECT_SAME_BYTES(exportText(ascii, table), "N\tM\r\n?\tx\r\n");
}

// An existing target is refused without a throw: Fail and the ExpErr-00001 message are set and the
// old bytes stay, until the same writer is switched to emReplaceInsert.
TEST(TextExport, ExistingFileInCreateModeFailsAndIsKept) {
    TestDir dir;
    const QString path = dir.write("old.txt", "old");
    const TExportTable table = grid_test::smallFileList();
    TKTExport2Text writer;
    writer.SrcDataset = &table;
    writer.ExportToFile(path);
    EXPECT_TRUE(writer.ExportResult.Fail);
    EXPECT_EQ(writer.ExportResult.ErrorMessage,
              "ExpErr-00001: File '" + path + "' already exists.");
    EXPECT_EQ(dir.read("old.txt"), "old");
    writer.ExportMode = emReplaceInsert;
    writer.ExportToFile(path);
    EXPECT_FALSE(writer.ExportResult.Fail);
    EXPECT_TRUE(dir.read("old.txt").startsWith("FileName"));
}

namespace {

// Fails on the given data rows, as a writer does whose disk or conversion fails mid-export.
class FailingWriter : public TKTExport2Text {
public:
    // SourceRowNumber values, counting data rows from 1, at which WriteCell throws.
    QList<int> failingRows;

protected:
    void WriteCell(int mappingIndex, const TExportCellParams& params) override {
        if (failingRows.contains(int(SourceRowNumber())))
            throw EktExportError("cell failed");
        TKTExport2Text::WriteCell(mappingIndex, params);
    }
};

// Two integer columns that both hold 1 to count, so data row i is written as "i\ti".
TExportTable numbers(int count) {
    TExportTable table({{"N", ftInteger, 0}, {"M", ftInteger, 0}});
    for (int i = 1; i <= count; ++i)
        table.AppendValues({i, i});
    return table;
}

} // namespace

// The error leaves ExportToFile only after Cancel is set, ErrRow records row 3 and InProgress is
// cleared. The replaced file keeps its old content, and no other file is left in the folder.
TEST(TextExport, RowErrorCancelsAndKeepsTheReplacedFile) {
    TestDir dir;
    const QString path = dir.write("list.txt", "old");
    const TExportTable table = numbers(5);
    FailingWriter writer;
    writer.failingRows = {3};
    writer.SrcDataset = &table;
    writer.ExportMode = emReplaceInsert;
    try {
        writer.ExportToFile(path);
        ADD_FAILURE() << "no error";
    } catch (const EktExportError& error) {
        EXPECT_EQ(error.message(), "cell failed");
    }
    EXPECT_TRUE(writer.ExportResult.Cancel);
    EXPECT_EQ(writer.ExportResult.ErrRow, 3u);
    EXPECT_FALSE(writer.InProgress);
    EXPECT_EQ(dir.read("list.txt"), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"list.txt"}));
}

// ehtIgnore turns rows 2 and 4 into empty lines and counts 3 rows. ehtCancelCritical with a limit
// of 2 throws at row 2, the second failure, joining both messages. ehtSkipFile sets SkipFile
// without a throw and counts only row 1.
TEST(TextExport, ErrorHandlingTypes) {
    const TExportTable table = numbers(5);
    FailingWriter ignoring;
    ignoring.failingRows = {2, 4};
    ignoring.ErrorHandlingType = ehtIgnore;
    EXPECT_TRUE(exportText(ignoring, table).endsWith("3\t3\r\n\r\n5\t5\r\n"));
    EXPECT_EQ(ignoring.RowsExported, 3);

    FailingWriter critical;
    critical.failingRows = {1, 2, 3};
    critical.ErrorHandlingType = ehtCancelCritical;
    critical.CriticalErrorCount = 2;
    try {
        exportText(critical, table);
        ADD_FAILURE() << "no error";
    } catch (const EktExportError& error) {
        EXPECT_EQ(error.message(),
                  "cell failed\r\n\r\nExpErr-00005: Critical error count reached.");
    }
    EXPECT_EQ(critical.ExportResult.ErrRow, 2u);

    FailingWriter skipping;
    skipping.failingRows = {2};
    skipping.ErrorHandlingType = ehtSkipFile;
    exportText(skipping, table);
    EXPECT_TRUE(skipping.ExportResult.SkipFile);
    EXPECT_EQ(skipping.RowsExported, 1);
}

// MaxRows 0 leaves only the title, with no line end. DestCols 2 packs two source rows per line, so
// 3 rows give "1\t1\t2\t2" and then "3\t3" alone.
TEST(TextExport, MappingsAndRowLimits) {
    const TExportTable table = numbers(3);
    TKTExport2Text unknown;
    unknown.SetMappings({{"Nope", ftString, "Nope", -1}});
    unknown.SrcDataset = &table;
    try {
        unknown.CheckMappings();
        ADD_FAILURE() << "no error";
    } catch (const EktExportError& error) {
        EXPECT_EQ(error.message(), "ExpErr-00006: Unknown source field name: Nope.");
    }
    TKTExport2Text limited;
    limited.MaxRows = 2;
    EXPECT_SAME_BYTES(exportText(limited, table), "N\tM\r\n1\t1\r\n2\t2\r\n");
    TKTExport2Text none;
    none.MaxRows = 0;
    EXPECT_SAME_BYTES(exportText(none, table), "N\tM");
    TKTExport2Text sideBySide;
    sideBySide.DestCols = 2;
    EXPECT_SAME_BYTES(exportText(sideBySide, table), "N\tM\r\n1\t1\t2\t2\r\n3\t3\r\n");
}

// 5001 line feeds means one after the title and one after each of the 5000 rows, none lost or
// doubled by buffering.
TEST(TextExport, LongExportsFlushThroughTheBuffer) {
    const TExportTable table = numbers(5000);
    TKTExport2Text writer;
    const QByteArray bytes = exportText(writer, table);
    EXPECT_TRUE(bytes.endsWith("\r\n4999\t4999\r\n5000\t5000\r\n"));
    EXPECT_EQ(bytes.count('\n'), 5001);
}
