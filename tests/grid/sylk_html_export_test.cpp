// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/temp_dir.h"
#include "export_fixture.h"
#include "grid/html_export.h"
#include "grid/sylk_export.h"
#include "print_qt.h"

#include <gtest/gtest.h>

using namespace zentavo;

namespace {

// The writer reads the table through a pointer, so the table must live until ExportToFile returns.
// The bytes are read back from a temporary file.
QByteArray exportWith(TKTExport& writer, const TExportTable& table) {
    TestDir dir;
    writer.SrcDataset = &table;
    writer.MenuFont = grid_test::testFont();
    writer.ExportMode = emReplaceInsert;
    writer.ExportToFile(dir.file("out"));
    return dir.read("out");
}

} // namespace

// The ID record carries FileCreator, and the caption row is Y1. Only the first cell of each row
// names its Y. Numbers are written bare and strings quoted, and a midnight date keeps only the
// date. In the second row, CRLF becomes the ESC sequence and ';' is doubled, while the tab and the
// inner quotes are kept. The null cells in columns 2 and 5 are left out, but the empty string is
// written.
TEST(SylkExport, FileListRecords) {
    TKTExport2Sylk writer;
    writer.FileCreator = "ZENTAVO";
    EXPECT_SAME_BYTES(exportWith(writer, grid_test::smallFileList()),
                      "ID;PZENTAVO\r\n"
                      "C;X1;Y1;K\"FileName\"\r\n"
                      "C;X2;K\"LastModifiedDate\"\r\n"
                      "C;X3;K\"FileType\"\r\n"
                      "C;X4;K\"FileSize\"\r\n"
                      "C;X5;K\"CreatedDate\"\r\n"
                      "C;X1;Y2;K\"/photos/a,b.jpg\"\r\n"
                      "C;X2;K\"4/9/2024 1:45:10 PM\"\r\n"
                      "C;X3;K\"jpg\"\r\n"
                      "C;X4;K1234\r\n"
                      "C;X5;K\"2/1/2024\"\r\n"
                      "C;X1;Y3;K\"say \"hi\"\tx\x1B :y;;z\"\r\n"
                      "C;X3;K\"\"\r\n"
                      "C;X4;K0.5\r\n"
                      "E\r\n");
}

// With NeedTitle off, the data starts at Y1, and without FileCreator the ID carries KTE. A null
// first cell is still written so the record can name its row, é becomes '?', and the short row {7}
// writes one cell.
TEST(SylkExport, NullFirstColumnEmptyTableAndAscii) {
    TExportTable preview(exportFieldsFor(egkPreview));
    preview.AppendValues({QVariant(), QString::fromUtf8("caf\xc3\xa9"), "", "", ""});
    preview.AppendValues({7});
    TKTExport2Sylk writer;
    writer.NeedTitle = false;
    EXPECT_SAME_BYTES(exportWith(writer, preview), "ID;PKTE\r\n"
                                                   "C;X1;Y1;K\"\"\r\n"
                                                   "C;X2;K\"caf?\"\r\n"
                                                   "C;X3;K\"\"\r\n"
                                                   "C;X4;K\"\"\r\n"
                                                   "C;X5;K\"\"\r\n"
                                                   "C;X1;Y2;K7\r\n"
                                                   "E\r\n");
    TKTExport2Sylk empty;
    const TExportTable none({{"A;B", ftString, 5}});
    // A table without records writes only its caption row.
    EXPECT_SAME_BYTES(exportWith(empty, none), "ID;PKTE\r\nC;X1;Y1;K\"A;;B\"\r\nE\r\n");
    // CRLF, lone CR and lone LF each become the same ESC sequence.
    EXPECT_EQ(sylkText("a\r\nb\rc\nd"), "\"a\x1B :b\x1B :c\x1B :d\"");
}

// An empty text becomes &nbsp;, and the characters <, &, " and > are escaped. CRLF and LF become
// <br>, while a lone CR is kept.
TEST(HtmlExport, FontMarkup) {
    const TExportFont plain = grid_test::testFont();
    struct Case {
        const char* text;
        const char* inner;
    };
    const Case cases[] = {
        {"", "&nbsp;"},
        {"a<b & \"c\">", "a&lt;b &amp; &quot;c&quot;&gt;"},
        {"x\r\ny\nz\rw", "x<br>y<br>z\rw"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(htmlFontMarkup(c.text, plain),
                  "<span style=\"color: #000000; font-family: 'Segoe UI';\">" +
                      QString::fromUtf8(c.inner) + "</span>");
    // Bold, underline and strike wrap outside the span in that order. Arial has no space and stays
    // unquoted, and the colour's six hex digits appear as written.
    TExportFont big{"Arial", 14, true, false, true, true, 0x1020FF};
    EXPECT_EQ(htmlFontMarkup("t", big),
              "<b><u><strike><span style=\"color: #1020FF; font-size: 14pt; font-family: "
              "Arial;\">t</span></strike></u></b>");
    // An empty family leaves font-family out.
    big = {"", 13, false, true, false, false, 0};
    EXPECT_EQ(htmlFontMarkup("t", big), "<i><span style=\"color: #000000;\">t</span></i>");
}

// Traced: the UTF-8 encoding adds the BOM and the meta charset, and Title fills the title element.
// The caption row is grey, and every cell is 88px wide. The string column aligns left and the
// float column right, and both the empty string and the null become &nbsp;.
TEST(HtmlExport, WholePage) {
    TExportTable table({{"Name", ftString, 9}, {"Size", ftFloat, 0}});
    table.AppendValues({"a<b", 2.5});
    table.AppendValues({"", QVariant()});
    TKTExport2HTML writer;
    writer.Title = "Files";
    writer.SetEncoding("UTF-8");
    const QByteArray span = "<span style=\"color: #000000; font-family: 'Segoe UI';\">";
    EXPECT_SAME_BYTES(
        exportWith(writer, table),
        "\xEF\xBB\xBF<!DOCTYPE html>\r\n<html>\r\n<head>\r\n"
        "<meta charset=\"UTF-8\">\r\n<title>Files</title>\r\n<style>\r\n"
        "table, th, td {border: 1px solid silver;}\r\nth, td {padding: 2px;}\r\n"
        "</style>\r\n</head>\r\n<body style=\"background-color:#FFFFFF;\">\r\n"
        "<table>\r\n<tr style=\"background-color:#D6D6D6;\">\r\n"
        "  <td style=\"width:88px\">" +
            span + "Name</span></td>\r\n  <td style=\"width:88px\">" + span +
            "Size</span></td>\r\n</tr>\r\n"
            "<tr>\r\n <td style=\"text-align:left;width:88px;\">" +
            span + "a&lt;b</span></td>\r\n <td style=\"text-align:right;width:88px;\">" + span +
            "2.5</span></td>\r\n</tr>\r\n"
            "<tr>\r\n <td style=\"text-align:left;width:88px;\">" +
            span + "&nbsp;</span></td>\r\n <td style=\"text-align:right;width:88px;\">" + span +
            "&nbsp;</span></td>\r\n</tr>\r\n</table>\r\n</body>\r\n</html>\r\n");
}

// By default the page has no BOM, meta element or title.
TEST(HtmlExport, NoRowsAndAlternateRows) {
    const TExportTable none({{"N", ftString, 9}});
    TKTExport2HTML writer;
    const QByteArray page = exportWith(writer, none);
    EXPECT_FALSE(page.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(page.contains("<meta"));
    EXPECT_FALSE(page.contains("<title>"));
    EXPECT_TRUE(page.endsWith("N</span></td>\r\n</tr>\r\n</table>\r\n</body>\r\n</html>\r\n"));

    TExportTable rows({{"N", ftString, 9}});
    for (const char* text : {"a", "b", "c"})
        rows.AppendValues({text});
    TKTExport2HTML striped;
    striped.NeedTitle = false;
    striped.AlternateRowColor = 0xEEEEEE;
    const QByteArray stripedPage = exportWith(striped, rows);
    // Only one of the three rows carries the alternate colour, and the other two open with a bare
    // <tr>.
    EXPECT_EQ(stripedPage.count("<tr style=\"background-color:#EEEEEE;\">"), 1);
    EXPECT_EQ(stripedPage.count("<tr>"), 2);
}
