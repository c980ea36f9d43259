// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/temp_dir.h"
#include "export_fixture.h"
#include "grid/export_error.h"
#include "grid/xls_export.h"
#include "grid/xml_packet.h"
#include "print_qt.h"

#include <gtest/gtest.h>

using namespace zentavo;

namespace {

// Turns a list of byte values into a byte array, narrowing each to char so values above 127 fit.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

// Exports with emReplaceInsert to out.xls in a new temporary folder and returns the file's bytes.
QByteArray exportXls(TKTExport2XLS& writer, const TExportTable& table) {
    TestDir dir;
    writer.SrcDataset = &table;
    writer.ExportMode = emReplaceInsert;
    writer.ExportToFile(dir.file("out.xls"));
    return dir.read("out.xls");
}

} // namespace

TEST(XlsExport, RecordBytes) {
    EXPECT_SAME_BYTES(xlsBeginOfFile(), bytes({0x09, 0x08, 0x08, 0, 0, 0, 0x10, 0, 0, 0, 0, 0}));
    EXPECT_SAME_BYTES(xlsEndOfFile(), bytes({0x0A, 0, 0, 0}));
    EXPECT_SAME_BYTES(xlsLabel(1, 2, "ab"),
                      bytes({0x04, 0x02, 10, 0, 1, 0, 2, 0, 0, 0, 2, 0, 'a', 'b'}));
    EXPECT_SAME_BYTES(xlsInteger(3, 0, 7),
                      bytes({0x7E, 0x02, 0x0A, 0, 3, 0, 0, 0, 0, 0, 30, 0, 0, 0}));
    EXPECT_SAME_BYTES(xlsInteger(0, 0, -1).right(4), bytes({0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_SAME_BYTES(xlsBlank(2, 1), bytes({0x01, 0x02, 6, 0, 2, 0, 1, 0, 23, 0}));
    EXPECT_SAME_BYTES(xlsNumber(1, 3, 0.0),
                      bytes({0x03, 0x02, 0x0E, 0, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_SAME_BYTES(xlsNumber(0, 0, 1.5).right(8), bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x3F}));
    // A 70000-byte label is cut, so the record is kMaxLabelBytes plus its 12 fixed bytes.
    const QByteArray longLabel = xlsLabel(0, 0, QByteArray(70000, 'x'));
    EXPECT_EQ(longLabel.size(), 4 + 8 + TKTExport2XLS::kMaxLabelBytes);
    EXPECT_SAME_BYTES(longLabel.mid(2, 2), bytes({0xFF, 0xFF}));
}

// Cells follow row by row after the begin record, with title labels on row 0. Numbers become
// number records and null non-string cells become blank records. The empty FileType stays an empty
// label, and date values are written as their text in labels.
TEST(XlsExport, FileListStream) {
    TKTExport2XLS writer;
    const QByteArray expected =
        xlsBeginOfFile() + xlsLabel(0, 0, "FileName") + xlsLabel(0, 1, "LastModifiedDate") +
        xlsLabel(0, 2, "FileType") + xlsLabel(0, 3, "FileSize") + xlsLabel(0, 4, "CreatedDate") +
        xlsLabel(1, 0, "/photos/a,b.jpg") + xlsLabel(1, 1, "4/9/2024 1:45:10 PM") +
        xlsLabel(1, 2, "jpg") + xlsNumber(1, 3, 1234) + xlsLabel(1, 4, "2/1/2024") +
        xlsLabel(2, 0, "say \"hi\"\tx\r\ny;z") + xlsBlank(2, 1) + xlsLabel(2, 2, "") +
        xlsNumber(2, 3, 0.5) + xlsBlank(2, 4) + xlsEndOfFile();
    EXPECT_SAME_BYTES(exportXls(writer, grid_test::smallFileList()), expected);
}

// Without the title, data starts at row 0. An integer field gives an integer record. Labels are
// converted to Windows-1252, with characters it lacks written as '?'. A row whose only value is
// null is padded with blank records across all five columns.
TEST(XlsExport, PreviewNumbersAndWindows1252Labels) {
    TExportTable table(exportFieldsFor(egkPreview));
    table.AppendValues({7, QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac \xe2\x86\x92")});
    table.AppendValues({QVariant()});
    TKTExport2XLS writer;
    writer.NeedTitle = false;
    const QByteArray expected = xlsBeginOfFile() + xlsInteger(0, 0, 7) +
                                xlsLabel(0, 1, "caf\xE9 \x80 ?") + xlsBlank(0, 2) + xlsBlank(0, 3) +
                                xlsBlank(0, 4) + xlsBlank(1, 0) + xlsBlank(1, 1) + xlsBlank(1, 2) +
                                xlsBlank(1, 3) + xlsBlank(1, 4) + xlsEndOfFile();
    EXPECT_SAME_BYTES(exportXls(writer, table), expected);
    // An empty table with the title writes only the title labels between the begin and end
    // records.
    const TExportTable empty(exportFieldsFor(egkActions));
    TKTExport2XLS titled;
    EXPECT_SAME_BYTES(exportXls(titled, empty), xlsBeginOfFile() + xlsLabel(0, 0, "ActionType") +
                                                    xlsLabel(0, 1, "ActionParameters") +
                                                    xlsLabel(0, 2, "ActionPreview") +
                                                    xlsEndOfFile());
}

// The loop adds kMaxDataRows + 1 rows. That extra row throws, and ErrRow names it, rather than the
// export going on in another sheet.
TEST(XlsExport, TooManyRowsIsAnErrorNotAWrappedSheet) {
    TExportTable table({{"N", ftInteger, 0}});
    for (int i = 0; i <= TKTExport2XLS::kMaxDataRows; ++i)
        table.AppendValues({i});
    TKTExport2XLS writer;
    EXPECT_THROW(exportXls(writer, table), EktExportError);
    EXPECT_EQ(writer.ExportResult.ErrRow, quint32(TKTExport2XLS::kMaxDataRows + 1));
}

// Strings carry their WIDTH, dates map to dateTime and the size to r8. A null value omits its
// attribute, while the empty FileType stays as FileType="". Quotes, tabs and line breaks become
// references.
TEST(XmlPacket, FileListPacket) {
    TestDir dir;
    saveTableAsXmlPacket(grid_test::smallFileList(), dir.file("list.xml"));
    EXPECT_SAME_BYTES(dir.read("list.xml"),
                      "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n"
                      "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                      "<FIELD attrname=\"FileName\" fieldtype=\"string\" WIDTH=\"255\"/>"
                      "<FIELD attrname=\"LastModifiedDate\" fieldtype=\"dateTime\"/>"
                      "<FIELD attrname=\"FileType\" fieldtype=\"string\" WIDTH=\"25\"/>"
                      "<FIELD attrname=\"FileSize\" fieldtype=\"r8\"/>"
                      "<FIELD attrname=\"CreatedDate\" fieldtype=\"dateTime\"/>"
                      "</FIELDS><PARAMS/></METADATA><ROWDATA>"
                      "<ROW FileName=\"/photos/a,b.jpg\" LastModifiedDate=\"20240409T13:45:10000\" "
                      "FileType=\"jpg\" FileSize=\"1234\" CreatedDate=\"20240201T00:00:00000\"/>"
                      "<ROW FileName=\"say &quot;hi&quot;&#009;x&#013;&#010;y;z\" FileType=\"\" "
                      "FileSize=\"0.5\"/>"
                      "</ROWDATA></DATAPACKET>");
}

// Backslash becomes a numeric reference while the apostrophe uses &apos;. Milliseconds take three
// digits, so 67 gives "067". An integer field maps to i4, and a target in a missing folder throws.
TEST(XmlPacket, EscapesAndErrors) {
    EXPECT_EQ(xmlPacketEscape("<a>&'\"\\"), "&lt;a&gt;&amp;&apos;&quot;&#092;");
    EXPECT_EQ(xmlPacketDateTime(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 67))),
              "20240102T03:04:05067");
    TestDir dir;
    TExportTable preview(exportFieldsFor(egkPreview));
    preview.AppendValues({3});
    saveTableAsXmlPacket(preview, dir.file("p.xml"));
    EXPECT_TRUE(dir.read("p.xml").contains("<FIELD attrname=\"FileNo\" fieldtype=\"i4\"/>"));
    EXPECT_TRUE(dir.read("p.xml").contains("<ROW FileNo=\"3\"/>"));
    EXPECT_THROW(saveTableAsXmlPacket(preview, dir.file("missing/p.xml")), EktExportError);
}
