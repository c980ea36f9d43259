// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/temp_dir.h"
#include "grid/export_command.h"
#include "grid/export_error.h"
#include "grid/string_grid.h"
#include "print_qt.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace zentavo;

namespace {

// One header row and two file rows: column 3 holds sizes, and columns 1 and 4 hold dates in US
// form.
void fillFileList(TktStringGrid& grid) {
    grid.SetColCount(5);
    grid.SetRowCount(3);
    grid.SetRows(0, {"Name", "Modified", "Type", "Size", "Created"});
    grid.SetRows(1, {"/p/a.jpg", "4/9/2024 1:45:10 PM", "jpg", "1234", "2/1/2024"});
    grid.SetRows(2, {"/p/b.txt", "4/10/2024 9:00:00 AM", "txt", "0", "2/2/2024"});
}

} // namespace

TEST(ExportCommand, FormatsAndSuggestedNames) {
    // Tags 0 to 6 each have their own extension; tag 7 and the unknown tag -1 both give "txt".
    const std::pair<int, const char*> formats[] = {{0, "txt"}, {1, "html"}, {2, "xml"},
                                                   {3, "slk"}, {4, "csv"},  {5, "xlsx"},
                                                   {6, "xls"}, {7, "txt"},  {-1, "txt"}};
    for (const auto& [tag, extension] : formats)
        EXPECT_EQ(exportFormatInfo(tag).DefaultExt, extension) << tag;
    EXPECT_EQ(exportFormatInfo(1).Filter, "HTML documents (*.htm, *.html)|*.htm;*.html");
    // The project file's base name plus " Files"; an unsaved project is called "New project", and
    // with false only "Files" is left.
    EXPECT_EQ(suggestedExportName(true, "/home/u/Photos.zvp"), "Photos Files");
    EXPECT_EQ(suggestedExportName(true, ""), "New project Files");
    EXPECT_EQ(suggestedExportName(false, "/home/u/Photos.zvp"), "Files");
}

TEST(ExportCommand, EveryFormatWritesItsFile) {
    TktStringGrid grid;
    fillFileList(grid);
    TestDir dir;
    const std::pair<int, QByteArray> starts[] = {
        {eftText, "FileName\tLastModifiedDate"},
        {eftCSV, "FileName,LastModifiedDate,FileType,FileSize,CreatedDate\r\n/p/a.jpg,4/9/2024 "
                 "1:45:10 PM,jpg,1234,2/1/2024\r\n"},
        {eftHTML, "\xEF\xBB\xBF<!DOCTYPE html>"},
        {eftXML, "<?xml version=\"1.0\" standalone=\"yes\"?>"},
        {eftSYLK, "ID;PZENTAVO\r\n"},
        {eftXLS, QByteArray("\x09\x08\x08\x00", 4)},
        {eftXLSX, "PK"},
    };
    // Each output path already holds "an older file", so a matching start proves the export
    // replaced it; the text and CSV headers are field names, not the grid's own header cells.
    for (const auto& [tag, start] : starts) {
        const QString path = dir.file("out." + exportFormatInfo(tag).DefaultExt);
        dir.write("out." + exportFormatInfo(tag).DefaultExt, "an older file");
        exportGridToFile(grid, egkFileList, tag, path);
        EXPECT_TRUE(dir.read("out." + exportFormatInfo(tag).DefaultExt).startsWith(start)) << tag;
    }
    // The XML packet whatever the name says.
    exportGridToFile(grid, egkFileList, eftXML, dir.file("packet.dat"));
    EXPECT_TRUE(dir.read("packet.dat").contains("<DATAPACKET Version=\"2.0\">"));
    exportGridToFile(grid, egkFileList, eftXML, dir.file("PACKET.XML"));
    EXPECT_TRUE(dir.read("PACKET.XML").contains("<DATAPACKET Version=\"2.0\">"));
}

TEST(ExportCommand, ACellThatDoesNotReadWritesNothing) {
    TktStringGrid grid;
    fillFileList(grid);
    // A size cell that is not a number makes the export throw.
    grid.SetCells(3, 2, "big");
    TestDir dir;
    try {
        exportGridToFile(grid, egkFileList, eftCSV, dir.file("out.csv"));
        ADD_FAILURE() << "no error";
    } catch (const EktExportError& error) {
        EXPECT_EQ(error.message(),
                  "'big' is not a valid floating point value for field 'FileSize'");
    }
    // The failure leaves nothing on disk, not even a partial file.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    grid.SetCells(3, 2, "0");
    // With the cell valid again, a target folder that does not exist still ends in EktExportError.
    EXPECT_THROW(exportGridToFile(grid, egkFileList, eftText, dir.file("no/such.txt")),
                 EktExportError);
}

TEST(ExportCommand, AnEmptyListExportsItsBlankRow) {
    // A preview grid with 5 columns and no file rows still writes its header and one blank row of
    // empty fields.
    TktStringGrid grid(5);
    TestDir dir;
    exportGridToFile(grid, egkPreview, eftCSV, dir.file("p.csv"));
    EXPECT_EQ(dir.read("p.csv"),
              "FileNo,SourceFileName,Action,TargetFileName,ErrorOrWarning\r\n,,,,\r\n");
}
