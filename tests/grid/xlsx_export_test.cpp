// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/temp_dir.h"
#include "export_fixture.h"
#include "grid/export_error.h"
#include "grid/xlsx_document.h"
#include "grid/xlsx_export.h"
#include "grid/xlsx_parts.h"
#include "grid/xlsx_xml_writer.h"
#include "print_qt.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <minizip/unzip.h>

using namespace zentavo;

namespace {

// Every entry of a ZIP archive by name; fails the test when the archive does not read.
QMap<QString, QByteArray> unzipAll(const QString& path) {
    QMap<QString, QByteArray> parts;
    // Opens the package through the 64-bit minizip API, passing the path as UTF-8.
    unzFile zip = unzOpen64(path.toUtf8().constData());
    if (!zip) {
        ADD_FAILURE() << "not a zip archive: " << path.toStdString();
        return parts;
    }
    // The loop stops at any status other than UNZ_OK, so it ends both after the last entry and on
    // a read error.
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info64 info;
        unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        // Every entry is expected compressed, so an entry stored without compression fails the
        // test.
        EXPECT_EQ(info.compression_method, 8u) << name; // deflate
        unzOpenCurrentFile(zip);
        // The buffer takes the size recorded in the archive, so a short read shows up as the
        // mismatch checked below.
        QByteArray data(qsizetype(info.uncompressed_size), '\0');
        const int read = unzReadCurrentFile(zip, data.data(), unsigned(data.size()));
        EXPECT_EQ(read, data.size()) << name;
        unzCloseCurrentFile(zip);
        // QMap keeps names sorted, which gives keys() the order checked in FileListPackage.
        parts.insert(QString::fromUtf8(name), data);
    }
    unzClose(zip);
    return parts;
}

// Every part starts with this declaration followed by CR LF.
const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
const QByteArray kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const QByteArray kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const QByteArray kMcNs = "http://schemas.openxmlformats.org/markup-compatibility/2006";
const QByteArray kX14acNs = "http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac";

// Exports the table and returns the package's parts.
QMap<QString, QByteArray> exportXlsx(TKTExport2Xlsx& writer, const TExportTable& table,
                                     const TestDir& dir) {
    writer.SrcDataset = &table;
    writer.MenuFont = grid_test::testFont();
    writer.ExportMode = emReplaceInsert;
    writer.ExportToFile(dir.file("list.xlsx"));
    // The parts are read back from the written file, so a package that does not unzip fails the
    // test.
    return unzipAll(dir.file("list.xlsx"));
}

// Builds a sheet row with its 1-based number and ht="1" around the given cells; the expectations
// use it for title and data rows alike.
QByteArray title(int row, const char* cells) {
    return "<row r=\"" + QByteArray::number(row) + "\" ht=\"1\">" + cells + "</row>";
}

} // namespace

// columnName counts from 1 in bijective base 26, so 26 is Z, 27 AA, 702 ZZ and 703 AAA, while 0
// gives an empty name.
TEST(XlsxParts, ReferencesAndNumbers) {
    const std::pair<int, const char*> columns[] = {{1, "A"},     {26, "Z"},  {27, "AA"},
                                                   {52, "AZ"},   {53, "BA"}, {702, "ZZ"},
                                                   {703, "AAA"}, {0, ""}};
    for (const auto& [column, name] : columns)
        EXPECT_EQ(xlsx::columnName(column), name) << column;
    // cellReference takes a 0-based column and row, so (26, 0) is the 27th column of the first
    // row, "AA1".
    EXPECT_EQ(xlsx::cellReference(26, 0), "AA1");
    // colorText writes the RGB value in hex behind an alpha of FF.
    EXPECT_EQ(xlsx::colorText(0xD6D6D6), "FFD6D6D6");
    // 89/7 is written with 15 significant digits.
    EXPECT_EQ(xlsx::numberText(89.0 / 7), "12.7142857142857");
    // Control characters other than tab, CR and LF are dropped, and the apostrophe is left
    // unescaped.
    EXPECT_EQ(escapeXlsxText(u"a<b&c>\"d'\x01\x1f\t\r\n"), "a&lt;b&amp;c&gt;&quot;d'\t\r\n");
    EXPECT_EQ(TKTExport2Xlsx::ColumnCharWidth(88), 12);
    EXPECT_EQ(TKTExport2Xlsx::ColumnCharWidth(10), 1);
    EXPECT_EQ(TKTExport2Xlsx::DateTimeMask(QLocale(QLocale::English, QLocale::UnitedStates)),
              "m/d/yyyy hh:mm:ss");
}

TEST(XlsxExport, FileListPackage) {
    TestDir dir;
    TKTExport2Xlsx writer;
    const QMap<QString, QByteArray> parts = exportXlsx(writer, grid_test::smallFileList(), dir);
    // Nine parts, listed in name order as unzipAll returns them.
    EXPECT_EQ(parts.keys(), QStringList({"[Content_Types].xml", "_rels/.rels", "docProps/app.xml",
                                         "docProps/core.xml", "xl/_rels/workbook.xml.rels",
                                         "xl/sharedStrings.xml", "xl/styles.xml", "xl/workbook.xml",
                                         "xl/worksheets/sheet1.xml"}));

    // All five columns get the same custom width, the text numberText gives for 89/7.
    QByteArray cols = "<cols>";
    for (int n = 1; n <= 5; ++n)
        cols += "<col min=\"" + QByteArray::number(n) + "\" max=\"" + QByteArray::number(n) +
                "\" width=\"12.7142857142857\" customWidth=\"1\"/>";
    cols += "</cols>";
    // Title cells use style 1 and shared strings 0 to 4. Text cells use style 2, date cells are
    // numbers under style 3, and the size column uses style 4. Null dates give an empty value
    // still typed "n". The dimension A1:E3 spans five columns by the title and two data rows.
    EXPECT_SAME_BYTES(
        parts["xl/worksheets/sheet1.xml"],
        kDeclaration + "<worksheet xmlns=\"" + kMainNs + "\" xmlns:r=\"" + kRelNs +
            "\" xmlns:mc=\"" + kMcNs + "\" mc:Ignorable=\"x14ac\" xmlns:x14ac=\"" + kX14acNs +
            "\"><dimension ref=\"A1:E3\"/><sheetViews><sheetView tabSelected=\"1\" "
            "workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\" "
            "x14ac:dyDescent=\"0.25\"/>" +
            cols + "<sheetData>" +
            title(1, "<c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c><c r=\"B1\" s=\"1\" t=\"s\"><v>1</v>"
                     "</c><c r=\"C1\" s=\"1\" t=\"s\"><v>2</v></c><c r=\"D1\" s=\"1\" t=\"s\"><v>3"
                     "</v></c><c r=\"E1\" s=\"1\" t=\"s\"><v>4</v></c>") +
            title(2,
                  "<c r=\"A2\" s=\"2\" t=\"s\"><v>5</v></c><c r=\"B2\" s=\"3\" t=\"n\"><v>"
                  "45391.5730324074</v></c><c r=\"C2\" s=\"2\" t=\"s\"><v>6</v></c><c r=\"D2\" "
                  "s=\"4\" t=\"n\"><v>1234</v></c><c r=\"E2\" s=\"3\" t=\"n\"><v>45323</v></c>") +
            title(3,
                  "<c r=\"A3\" s=\"2\" t=\"s\"><v>7</v></c><c r=\"B3\" s=\"3\" t=\"n\"><v></v>"
                  "</c><c r=\"C3\" s=\"2\" t=\"s\"><v>8</v></c><c r=\"D3\" s=\"4\" t=\"n\"><v>0.5"
                  "</v></c><c r=\"E3\" s=\"3\" t=\"n\"><v></v></c>") +
            "</sheetData><pageMargins left=\"0.5\" right=\"0.5\" top=\"0.5\" bottom=\"0.5\" "
            "header=\"0.3\" footer=\"0.3\"/></worksheet>");

    // Each string cell counts once, and all nine are distinct here, so count and uniqueCount are
    // both 9. Entries follow first use, ending with the empty FileType.
    EXPECT_SAME_BYTES(parts["xl/sharedStrings.xml"],
                      kDeclaration + "<sst xmlns=\"" + kMainNs +
                          "\" count=\"9\" uniqueCount=\"9\"><si><t>FileName</t></si><si><t>"
                          "LastModifiedDate</t></si><si><t>FileType</t></si><si><t>FileSize</t>"
                          "</si><si><t>CreatedDate</t></si><si><t>/photos/a,b.jpg</t></si><si><t>"
                          "jpg</t></si><si><t>say &quot;hi&quot;\tx\r\ny;z</t></si><si><t></t>"
                          "</si></sst>");

    const QByteArray alignLeft = "applyAlignment=\"1\"><alignment horizontal=\"left\" "
                                 "vertical=\"center\"/></xf>";
    // The five cellXfs entries are styles 0 to 4 as the sheet uses them. They are the plain
    // default, the title with the solid fill, left-aligned text, date format 164 and the
    // right-aligned number. Format 164 is the mask DateTimeMask gives for a US English locale.
    EXPECT_SAME_BYTES(
        parts["xl/styles.xml"],
        kDeclaration + "<styleSheet xmlns=\"" + kMainNs + "\" xmlns:mc=\"" + kMcNs +
            "\" mc:Ignorable=\"x14ac\" xmlns:x14ac=\"" + kX14acNs +
            "\"><numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"m/d/yyyy hh:mm:ss\"/>"
            "</numFmts><fonts count=\"2\"><font><sz val=\"11\"/><color rgb=\"00000000\"/><name "
            "val=\"Arial\"/><family val=\"2\"/><charset val=\"204\"/><scheme val=\"minor\"/>"
            "</font><font><name val=\"Segoe UI\"/><sz val=\"9\"/></font></fonts><fills "
            "count=\"3\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill "
            "patternType=\"gray125\"/></fill><fill><patternFill patternType=\"solid\"><fgColor "
            "rgb=\"FFD6D6D6\"/><bgColor rgb=\"FFD6D6D6\"/></patternFill></fill></fills><borders "
            "count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
            "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
            "borderId=\"0\"/></cellStyleXfs><cellXfs count=\"5\"><xf numFmtId=\"0\" fontId=\"0\" "
            "fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
            "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"2\" borderId=\"0\" xfId=\"0\" "
            "applyFont=\"1\" applyFill=\"1\" " +
            alignLeft +
            "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
            "applyFont=\"1\" " +
            alignLeft +
            "<xf numFmtId=\"164\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
            "applyFont=\"1\" applyNumberFormat=\"1\" " +
            alignLeft +
            "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
            "applyFont=\"1\" applyAlignment=\"1\"><alignment horizontal=\"right\" "
            "vertical=\"center\"/></xf></cellXfs></styleSheet>");

    // The package relationships point at the two property parts and the workbook.
    EXPECT_SAME_BYTES(
        parts["_rels/.rels"],
        kDeclaration +
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId3\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
            "relationships/extended-properties\" Target=\"docProps/app.xml\"/><Relationship "
            "Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/package/2006/relationships/"
            "metadata/core-properties\" Target=\"docProps/core.xml\"/><Relationship Id=\"rId1\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
            "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");

    // Inside the workbook, rId1 is the sheet, rId2 the styles and rId3 the shared strings.
    EXPECT_SAME_BYTES(
        parts["xl/_rels/workbook.xml.rels"],
        kDeclaration +
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"" +
            kRelNs +
            "/worksheet\" "
            "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" +
            kRelNs + "/styles\" Target=\"styles.xml\"/><Relationship Id=\"rId3\" Type=\"" + kRelNs +
            "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>");

    const QByteArray type = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
    // Every part except the relationship files gets an Override with its own content type.
    EXPECT_SAME_BYTES(
        parts["[Content_Types].xml"],
        kDeclaration +
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package."
            "relationships+xml\"/><Default Extension=\"xml\" ContentType=\"application/xml\"/>"
            "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" +
            type +
            "sheet.main+xml\"/>"
            "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"" +
            type + "worksheet+xml\"/><Override PartName=\"/xl/styles.xml\" ContentType=\"" + type +
            "styles+xml\"/><Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"" + type +
            "sharedStrings+xml\"/><Override PartName=\"/docProps/core.xml\" "
            "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
            "<Override PartName=\"/docProps/app.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.extended-properties+xml\"/></Types>");

    // The workbook records the target's folder, with a trailing slash, as its absolute path, so
    // the expectation is built from the test folder.
    const QByteArray folder = (dir.path() + "/").toUtf8();
    EXPECT_SAME_BYTES(
        parts["xl/workbook.xml"],
        kDeclaration + "<workbook xmlns=\"" + kMainNs + "\" xmlns:r=\"" + kRelNs +
            "\" xmlns:mc=\"" + kMcNs +
            "\" mc:Ignorable=\"x15\" xmlns:x15=\"http://schemas.microsoft.com/office/"
            "spreadsheetml/2010/11/main\"><fileVersion appName=\"xl\" lastEdited=\"6\" "
            "lowestEdited=\"6\" rupBuild=\"14420\"/><workbookPr defaultThemeVersion=\"153222\"/>"
            "<mc:AlternateContent xmlns:mc=\"" +
            kMcNs +
            "\"><mc:Choice Requires=\"x15\">"
            "<x15ac:absPath url=\"" +
            folder +
            "\" xmlns:x15ac=\"http://schemas.microsoft.com/"
            "office/spreadsheetml/2010/11/ac\"/></mc:Choice></mc:AlternateContent><bookViews>"
            "<workbookView xWindow=\"0\" yWindow=\"0\" windowWidth=\"15315\" "
            "windowHeight=\"4635\"/></bookViews><sheets><sheet name=\"Sheet1\" sheetId=\"1\" "
            "r:id=\"rId1\"/></sheets><calcPr calcId=\"152511\"/><extLst><ext "
            "uri=\"{140A7094-0E35-4892-8432-C4D2E57EDEB5}\" xmlns:x15=\"http://schemas.microsoft."
            "com/office/spreadsheetml/2010/11/main\"><x15:workbookPr chartTrackingRefBase=\"1\"/>"
            "</ext></extLst></workbook>");

    // The Application value is blanked before the exact comparison, so the test does not depend on
    // that text.
    QByteArray app = parts["docProps/app.xml"];
    app.replace(
        QRegularExpression("<Application>[^<]*</Application>").match(app).captured(0).toUtf8(),
        "<Application/>");
    EXPECT_SAME_BYTES(
        app, kDeclaration +
                 "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                 "extended-properties\" xmlns:vt=\"http://schemas.openxmlformats.org/"
                 "officeDocument/2006/docPropsVTypes\"><Application/><DocSecurity>0</DocSecurity>"
                 "<ScaleCrop>false</ScaleCrop><HeadingPairs><vt:vector size=\"2\" "
                 "baseType=\"variant\"><vt:variant><vt:lpstr>Worksheets</vt:lpstr></vt:variant>"
                 "<vt:variant><vt:i4>1</vt:i4></vt:variant></vt:vector></HeadingPairs>"
                 "<TitlesOfParts><vt:vector size=\"1\" baseType=\"lpstr\"><vt:lpstr>Sheet1"
                 "</vt:lpstr></vt:vector></TitlesOfParts><Company></Company><LinksUpToDate>false"
                 "</LinksUpToDate><SharedDoc>false</SharedDoc><HyperlinksChanged>false"
                 "</HyperlinksChanged><AppVersion>1.0</AppVersion></Properties>");

    // core.xml must hold exactly two UTC stamps, for created and modified. Both are blanked so the
    // rest compares exactly, showing an empty creator and lastModifiedBy.
    QString core = QString::fromUtf8(parts["docProps/core.xml"]);
    const QRegularExpression time(R"(>\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ<)");
    EXPECT_EQ(core.count(time), 2);
    core.replace(time, "><");
    EXPECT_SAME_BYTES(
        core.toUtf8(),
        kDeclaration +
            "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/"
            "metadata/core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
            "xmlns:dcterms=\"http://purl.org/dc/terms/\" xmlns:dcmitype=\"http://purl.org/dc/"
            "dcmitype/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:creator>"
            "</dc:creator><cp:lastModifiedBy></cp:lastModifiedBy><dcterms:created "
            "xsi:type=\"dcterms:W3CDTF\"></dcterms:created><dcterms:modified "
            "xsi:type=\"dcterms:W3CDTF\"></dcterms:modified></cp:coreProperties>");
}

TEST(XlsxExport, EmptyTableSharedStringsAndNullNumbers) {
    TestDir dir;
    TKTExport2Xlsx empty;
    const QMap<QString, QByteArray> none =
        exportXlsx(empty, TExportTable(exportFieldsFor(egkFileList)), dir);
    // An empty table still has its title row, so the dimension is A1:E1.
    EXPECT_TRUE(none["xl/worksheets/sheet1.xml"].contains("<dimension ref=\"A1:E1\"/>"));

    TExportTable preview(exportFieldsFor(egkPreview));
    // The literal is split after \x01 because a hex escape would otherwise swallow the following
    // b.
    preview.AppendValues({QVariant(),
                          "a<&\x01"
                          "b",
                          "a<&\x01"
                          "b"});
    TKTExport2Xlsx writer;
    const QMap<QString, QByteArray> parts = exportXlsx(writer, preview, dir);
    const QByteArray sheet = parts["xl/worksheets/sheet1.xml"];
    // A null integer cell is written with an empty value, still typed "n".
    EXPECT_TRUE(sheet.contains("<c r=\"A2\" s=\"2\" t=\"n\"><v></v></c>"));
    // Equal strings share index 5. Count 9 counts every string reference: five titles, the two
    // equal values, and two more that fall on the empty entry. UniqueCount 7 counts the entries.
    EXPECT_TRUE(sheet.contains("<c r=\"B2\" s=\"3\" t=\"s\"><v>5</v></c><c r=\"C2\" s=\"3\" "
                               "t=\"s\"><v>5</v></c>"));
    EXPECT_TRUE(parts["xl/sharedStrings.xml"].contains(
        "count=\"9\" uniqueCount=\"7\"><si><t>FileNo</t></si>"));
    // In shared strings < and & are escaped and \x01 is dropped.
    EXPECT_TRUE(parts["xl/sharedStrings.xml"].contains("<si><t>a&lt;&amp;b</t></si><si><t></t>"));
}

// A sheet row count of 3 includes the title, so each sheet takes two data rows. The 5 rows fill
// three sheets, and the last holds only row 5.
TEST(XlsxExport, LongListsSpreadOverSheets) {
    TestDir dir;
    TExportTable table({{"N", ftInteger, 0}});
    for (int i = 1; i <= 5; ++i)
        table.AppendValues({i});
    TKTExport2Xlsx writer;
    writer.SetSheetRowCount(3);
    const QMap<QString, QByteArray> parts = exportXlsx(writer, table, dir);
    EXPECT_TRUE(parts.contains("xl/worksheets/sheet3.xml"));
    EXPECT_FALSE(parts.contains("xl/worksheets/sheet4.xml"));
    // Every sheet repeats the title from shared string 0 and numbers its rows from 1 again.
    EXPECT_TRUE(parts["xl/worksheets/sheet2.xml"].contains(
        "<sheetData><row r=\"1\" ht=\"1\"><c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c></row><row "
        "r=\"2\" ht=\"1\"><c r=\"A2\" s=\"2\" t=\"n\"><v>3</v></c></row><row r=\"3\" ht=\"1\"><c "
        "r=\"A3\" s=\"2\" t=\"n\"><v>4</v></c></row></sheetData>"));
    EXPECT_TRUE(parts["xl/worksheets/sheet3.xml"].contains("<dimension ref=\"A1:A2\"/>"));
    // Only the first sheet is marked tabSelected.
    EXPECT_FALSE(parts["xl/worksheets/sheet2.xml"].contains("tabSelected"));
    EXPECT_TRUE(
        parts["xl/workbook.xml"].contains("<sheet name=\"Sheet3\" sheetId=\"3\" r:id=\"rId3\"/>"));
    // The workbook relationships reach rId5: three sheets plus the styles and the shared strings.
    EXPECT_TRUE(parts["xl/_rels/workbook.xml.rels"].contains("Id=\"rId5\""));
    EXPECT_TRUE(parts["docProps/app.xml"].contains("<vt:i4>3</vt:i4>"));
}

TEST(XlsxExport, WorkingFolderNumberingReplacementAndCleanUp) {
    TestDir dir;
    // TMP is saved because nextXlsxWorkingFolder reads it and the test points it at its own
    // folder.
    const bool hadTmp = qEnvironmentVariableIsSet("TMP");
    const QByteArray savedTmp = qgetenv("TMP");
    qputenv("TMP", dir.path().toUtf8());
    // With _ktxlsx0 already present, the next free working folder is _ktxlsx1.
    QDir(dir.path()).mkdir("_ktxlsx0");
    EXPECT_EQ(nextXlsxWorkingFolder(), dir.path() + "/_ktxlsx1");
    // An existing package at the target is replaced by the export.
    dir.write("list.xlsx", "old contents");
    TKTExport2Xlsx writer;
    const QMap<QString, QByteArray> parts = exportXlsx(writer, grid_test::smallFileList(), dir);
    EXPECT_EQ(parts.size(), 9);
    // Only the pre-made _ktxlsx0 and the package remain, so the export's working folder under TMP
    // is gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"_ktxlsx0", "list.xlsx"}));
    // Restoring TMP keeps later tests from placing their working folders in this test's folder.
    if (hadTmp)
        qputenv("TMP", savedTmp);
    else
        qunsetenv("TMP");
}

// A failure while building the package throws EktExportError and leaves the existing target
// unchanged.
TEST(XlsxExport, AFailedPackageKeepsTheTarget) {
    TestDir dir;
    TestDir work;
    const QString target = dir.write("list.xlsx", "old contents");
    TKTExport2Xlsx writer;
    // Working files go under this path in a second test folder, apart from the target's folder.
    writer.TempFolder = work.file("missing/deeper");
    // A file where the sheets' folder belongs makes the package fail half-way.
    work.write("missing/deeper/xl/worksheets", "not a folder");
    const TExportTable table = grid_test::smallFileList();
    writer.SrcDataset = &table;
    writer.ExportMode = emReplaceInsert;
    EXPECT_THROW(writer.ExportToFile(target), EktExportError);
    EXPECT_EQ(dir.read("list.xlsx"), "old contents");
}
