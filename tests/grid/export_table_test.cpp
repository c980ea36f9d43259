// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/export_error.h"
#include "grid/export_table.h"
#include "grid/string_grid.h"
#include "print_qt.h"

#include <gtest/gtest.h>

using namespace zentavo;

// The file-list grid exports as five columns: FileName is a string of width 255, and FileSize is a
// float with width 0. The preview grid starts with the integer FileNo, and the actions grid starts
// with ActionType, a string of width 40.
TEST(ExportTable, ColumnsPerGridKind) {
    const QList<TExportField> files = exportFieldsFor(egkFileList);
    // ASSERT rather than EXPECT, so that a shorter list stops the test before files[3] is read.
    ASSERT_EQ(files.size(), 5);
    EXPECT_EQ(files[0], (TExportField{"FileName", ftString, 255}));
    EXPECT_EQ(files[3], (TExportField{"FileSize", ftFloat, 0}));
    EXPECT_EQ(exportFieldsFor(egkPreview)[0], (TExportField{"FileNo", ftInteger, 0}));
    EXPECT_EQ(exportFieldsFor(egkActions)[0], (TExportField{"ActionType", ftString, 40}));
}

// cutToUtf8Bytes keeps as many whole characters as fit in the byte budget and drops a character
// that would only partly fit.
TEST(ExportTable, CutNeverSplitsACharacter) {
    struct Case {
        const char* text;
        int bytes;
        const char* expected;
    };
    // Traced: "ab" uses 2 bytes and é needs 2 more, so a budget of 3 keeps "ab" and a budget of 4
    // keeps all. After "a", the four-byte character needs 5 bytes in all, so 4 keeps "a" and 5
    // keeps it but not the "z".
    const Case cases[] = {
        {"abc", 2, "ab"},
        {"ab\xc3\xa9", 3, "ab"}, // é takes two bytes
        {"ab\xc3\xa9", 4, "ab\xc3\xa9"},
        {"a\xe2\x82\xac", 3, "a"},      // € takes three
        {"a\xf0\x9f\x98\x80z", 4, "a"}, // a character outside the basic plane takes four
        {"a\xf0\x9f\x98\x80z", 5, "a\xf0\x9f\x98\x80"},
        {"", 0, ""},
    };
    // The input text goes into the failure message so a failing case can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(cutToUtf8Bytes(QString::fromUtf8(c.text), c.bytes), QString::fromUtf8(c.expected))
            << c.text;
}

// Grid row 0 holds the captions, so the two data rows become records 0 and 1, and record i is grid
// row i + 1.
TEST(ExportTable, BuildsTypedRowsFromAGrid) {
    TktStringGrid grid(5);
    grid.SetRowCount(3);
    grid.SetRows(1, {"7", "/a.jpg", "Rename", "/b.jpg", ""});
    // A 300-character text in a string field of width 255 is cut to 255 characters.
    grid.SetRows(2, {"", QString(300, u'x'), "", "", "warn"});
    const TExportTable table = buildExportTable(grid, egkPreview);
    ASSERT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(table.Value(0, 0), QVariant(7));
    EXPECT_FALSE(table.Value(1, 0).isValid()); // an empty number is null
    EXPECT_EQ(table.Value(1, 1).toString().size(), 255);
    // The empty text in column 4 also reads as null, not as an empty string.
    EXPECT_FALSE(table.Value(0, 4).isValid());
    // Asking for a record past the end gives an invalid QVariant rather than throwing.
    EXPECT_FALSE(table.Value(5, 0).isValid());

    TExportTable files(exportFieldsFor(egkFileList));
    // AppendTexts converts each text by its field type: the 12-hour time reads as 13:45:10 on
    // April 9, and "1234.5" reads as a double.
    files.AppendTexts({"/a", "4/9/2024 1:45:10 PM", "jpg", "1234.5", "4/9/2024"});
    EXPECT_EQ(files.Value(0, 1).toDateTime(), QDateTime(QDate(2024, 4, 9), QTime(13, 45, 10)));
    EXPECT_EQ(files.Value(0, 3).toDouble(), 1234.5);
}

// A file list that shows the date taken exports it as a sixth, dated column; one of five columns
// exports as before.
TEST(ExportTable, FileListWithDateTakenHasASixthColumn) {
    // Five columns give exactly the usual file-list fields, with nothing added.
    TktStringGrid five(5);
    five.SetRows(1, {"/a", "", "jpg", "1", ""});
    EXPECT_EQ(buildExportTable(five, egkFileList).Fields(), exportFieldsFor(egkFileList));

    TktStringGrid six(6);
    six.SetRows(1, {"/a", "", "jpg", "1", "", "6/1/2024 2:03:22 PM"});
    // The English locale is passed explicitly so that "2:03:22 PM" reads as 14:03:22 in the
    // DateTaken field.
    const TExportTable table = buildExportTable(six, egkFileList, QLocale(QLocale::English));
    ASSERT_EQ(table.FieldCount(), 6);
    EXPECT_EQ(table.Fields()[5], (TExportField{"DateTaken", ftDateTime, 0}));
    EXPECT_EQ(table.Value(0, 5).toDateTime(), QDateTime(QDate(2024, 6, 1), QTime(14, 3, 22)));
}

// A text that does not convert to its field's type throws EktExportError, whose message names both
// the text and the field. The comma in "1,5" is not read as a decimal separator.
TEST(ExportTable, CellsThatDoNotReadRaiseTheTableError) {
    struct Case {
        TExportGridKind kind;
        QStringList texts;
        const char* message;
    };
    const Case cases[] = {
        {egkPreview, {"x1"}, "'x1' is not a valid integer value for field 'FileNo'"},
        {egkFileList,
         {"a", "", "", "1,5"},
         "'1,5' is not a valid floating point value for field 'FileSize'"},
        {egkFileList,
         {"a", "yesterday"},
         "'yesterday' is not a valid date and time value for field 'LastModifiedDate'"},
    };
    for (const Case& c : cases) {
        TExportTable table(exportFieldsFor(c.kind));
        try {
            table.AppendTexts(c.texts);
            // This is reached only if AppendTexts did not throw.
            ADD_FAILURE() << c.message;
        } catch (const EktExportError& error) {
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
        }
        // A failed row is not appended, even in part, so the table stays empty.
        EXPECT_EQ(table.RecordCount(), 0);
    }
}
