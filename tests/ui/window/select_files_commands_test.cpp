// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the page "Select files" and of the popup menu the window's grids share: find,
// open, show in folder, copy, export and print, and which menu items a control offers.
#include "window/select_files_fixture.h"

#include "grid/export_command.h"
#include "ui/dialogs/find_dialog.h"
#include "ui/dialogs/print_options_dialog.h"
#include "ui/pages/file_grid_columns.h"
#include "ui/pages/grid_find.h"
#include "ui/pages/grid_names.h"
#include "ui/pages/grid_popup_menu.h"
#include "ui/pages/rules_page.h"
#include "ui/pages/run_pages.h"
#include "ui/services/environment_settings.h"
#include "ui/services/list_export.h"
#include "ui/services/list_printing.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QStringListModel>
#include <QUrl>

using namespace zentavo;
using namespace zentavo::ui;

namespace {

// Records what the window asks the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    // Registering this object as the handler for the "file" scheme makes QDesktopServices::openUrl
    // call its slot "open" instead of the desktop, so a test sees which local files the window
    // opened without starting any program. The destructor removes the handler, so the desktop's
    // default handling is back once the test ends.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList files;

public Q_SLOTS:
    // Qt calls this slot by the name given to setUrlHandler, so the two must match; the URL is
    // kept as a local path to compare with folder plus file names.
    void open(const QUrl& url) { files.append(url.toLocalFile()); }
};

// Runs pdftotext with -layout and "-" as output, so the page text comes back on standard output,
// decoded as UTF-8. If the process does not start or does not end within 20 seconds, a fixed
// sentence is returned instead, which no expected line equals, so the comparing test fails rather
// than hangs.
QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(20000))
        return QStringLiteral("pdftotext did not run");
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// With whole words, "my file.txt" matches because a space and a dot border the word, while
// "profile", "files", "a_file" and "éfile" fail because a letter, underscore or accented letter
// touches it. An empty search text matches nothing.
TEST(GridFind, CellsMatchByCaseAndWholeWords) {
    const struct {
        const char* cell;
        const char* text;
        bool matchCase;
        bool wholeWord;
        bool matches;
    } cases[] = {
        {"file", "file", false, true, true},
        {"my file.txt", "file", false, true, true},
        {"profile", "file", false, true, false},
        {"files", "file", false, true, false},
        // Only the first occurrence counts for whole words.
        {"profile file", "file", false, true, false},
        {"a_file", "file", false, true, false},
        {"éfile", "file", false, true, false},
        {"/x/File.TXT", "file", false, true, true},
        {"/x/File.TXT", "file", true, false, false},
        {"/x/File.TXT", "File", true, true, true},
        {"anything", "", false, false, false},
    };
    for (const auto& c : cases) {
        // Fresh options for each case, so the flags of one row never carry into the next; the
        // streamed cell and text name the failing row.
        TFindOptions options;
        options.MatchCase = c.matchCase;
        options.WholeWord = c.wholeWord;
        EXPECT_EQ(cellMatches(QString::fromUtf8(c.cell), QString::fromUtf8(c.text), options),
                  c.matches)
            << c.cell << " / " << c.text;
    }
}

TEST(SelectFilesCommands, FindInTheSourceListWithItsDialog) {
    SelectFilesWindow w;
    w.setList({"/d/file", "/d/my file.txt", "/d/profile", "/d/files", "/d/file.doc"});
    w.page->SourceView()->SelectRow(1);
    w.click("BtnFind");
    TFindDialog* dialog = w.page->PopupMenu()->FindDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Find in Project Files");
    dialog->findChild<QLineEdit*>("EdtFindText")->setText(QStringLiteral("file"));
    dialog->findChild<QCheckBox*>("ChkWholeWord")->setChecked(true);
    auto* next = dialog->findChild<QAbstractButton*>("BtnFindNext");
    next->click();
    // The search begins after the selected row, so "/d/file" in row 1 is skipped and "/d/my
    // file.txt" in row 2 is found; rows count from 1 under the header.
    EXPECT_EQ(w.list().Row(), 2);
    next->click();
    // Whole words skip "/d/profile" and "/d/files", so the next match is "/d/file.doc" in row 5. A
    // third search has nothing further and reports through ShowError.
    EXPECT_EQ(w.list().Row(), 5);
    next->click();
    EXPECT_EQ(w.prompts->errors, QStringList{"Text 'file' not found."});

    // Upwards from the first row there is nothing to find.
    w.page->SourceView()->SelectRow(1);
    dialog->findChild<QRadioButton*>("RBtnUp")->setChecked(true);
    // Going up from row 1 there is no earlier row: a second error is recorded and the selection
    // stays where it was.
    next->click();
    EXPECT_EQ(w.prompts->errors.size(), 2);
    EXPECT_EQ(w.list().Row(), 1);

    // A dialog opened afresh starts with the last text.
    dialog->close();
    // The same dialog object is reused after close, so the pointer taken above is still valid; its
    // field is cleared here and the next click must fill it again.
    dialog->findChild<QLineEdit*>("EdtFindText")->clear();
    w.click("BtnFind");
    EXPECT_EQ(dialog->FindText(), "file");
}

TEST(SelectFilesCommands, FindTargetsTheFileGridAndThePreview) {
    SelectFilesWindow w;
    w.scan(w.folder("src", {"a.txt", "b.txt"}));
    w.setList({"/d/b.txt"});
    // This button aims the dialog at the file grid, retitles it and moves the focus there. Without
    // matching case, "B.TXT" finds b.txt in row 2.
    w.click("BtnFindExplorer");
    TFindDialog* dialog = w.page->PopupMenu()->FindDialog();
    EXPECT_EQ(dialog->windowTitle(), "Find in Source Files");
    EXPECT_EQ(w.form->focusWidget(), w.page->FileView());
    dialog->SetFindText(QStringLiteral("B.TXT"));
    dialog->findChild<QAbstractButton*>("BtnFindNext")->click();
    EXPECT_EQ(w.files().Row(), 2);

    // The preview grid searches every column.
    TktGridView* preview = w.form->RunPages()->PreviewView();
    // "missing" is only in the fifth column of the second row, so finding it there shows that the
    // preview search is not limited to the first column.
    w.form->RunPages()->PreviewGrid().SetDataRows(
        {{"1", "/d/a", "", "/d/a", ""}, {"", "", "RENAME", "", "target missing"}});
    w.form->SetCurrentPage(piPreview);
    // Ctrl+F in the preview opens the same shared dialog, retitled for that grid.
    QTest::keyClick(preview, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(dialog->windowTitle(), "Find in Prreview");
    dialog->SetFindText(QStringLiteral("missing"));
    preview->SelectRow(1);
    dialog->findChild<QAbstractButton*>("BtnFindNext")->click();
    EXPECT_EQ(w.form->RunPages()->PreviewGrid().Row(), 2);
}

TEST(SelectFilesCommands, OpenAsksForSeveralFiles) {
    SelectFilesWindow w;
    OpenedUrls opened;
    const QString folder = w.folder("src", {"a.txt", "b.txt"});
    w.scan(folder);
    SelectFilesWindow::selectRows(w.page->FileView(), 1, 2);
    // The first answer goes to the first click, the second to the second; ScriptedPrompts fails
    // the test if one is left unused.
    w.prompts->answers = {TPromptAnswer::No, TPromptAnswer::Yes};
    w.click("BtnRunExplorer");
    EXPECT_EQ(w.prompts->asked, QStringList{"Do you wish to open all selected files (2)?"});
    EXPECT_TRUE(opened.files.isEmpty());
    w.click("BtnRunExplorer");
    EXPECT_EQ(opened.files, QStringList({folder + "/a.txt", folder + "/b.txt"}));

    // One file is opened without a question, also by F5 in the list.
    w.setList({folder + "/b.txt"});
    // F5 in the source list opens its single entry; the question count stays at 2, so one file is
    // opened without asking.
    QTest::keyClick(w.page->SourceView(), Qt::Key_F5);
    EXPECT_EQ(opened.files.size(), 3);
    EXPECT_EQ(opened.files.last(), folder + "/b.txt");
    EXPECT_EQ(w.prompts->asked.size(), 2);
}

TEST(SelectFilesCommands, ShowInFolderOpensEachFolderWithItsFiles) {
    // /a and /A are two folders here.
    EXPECT_EQ(groupByFolder({"/b/x", "/a/2", "/A/1", "/b/y"}).size(), 3);

    SelectFilesWindow w;
    QList<QPair<QString, QStringList>> calls;
    // Replacing ShowInFolderCall keeps a file manager from starting; returning true reports each
    // call as done.
    w.page->PopupMenu()->ShowInFolderCall = [&calls](const QString& folder,
                                                     const QStringList& names) {
        calls.append({folder, names});
        return true;
    };
    w.setList({"/photos/b.jpg", "/music/x.mp3", "/photos/a.jpg"});
    SelectFilesWindow::selectRows(w.page->SourceView(), 1, 3);
    w.click("BtnShowInFolder");
    // Folders come out sorted ("/music" before "/photos"), and so do the names within each folder,
    // whatever the order of the list.
    const QList<QPair<QString, QStringList>> expected = {
        {"/music", {"/music/x.mp3"}},
        {"/photos", {"/photos/a.jpg", "/photos/b.jpg"}},
    };
    EXPECT_EQ(calls, expected);
}

TEST(SelectFilesCommands, PopupItemsByControl) {
    SelectFilesWindow w;
    TGridPopupMenu* popup = w.page->PopupMenu();
    QListView* log = w.form->findChild<QListView*>(QStringLiteral("LstLog"));
    ASSERT_NE(log, nullptr);
    // The rules grid is attached as Other to check the items offered for a grid that is neither
    // the source list nor the file grid.
    popup->AttachGrid(w.form->RulesPage()->ActionView(), TPopupGrid::Other);
    w.scan(w.folder("empty", {}));
    w.setList({"/d/a"});

    // Looks an item up by object name; a submenu is not a QAction child, so its own item is
    // reached through menuAction. A hidden item shows "-" even if it is enabled.
    const auto state = [popup](const char* name) {
        QAction* action = popup->Menu()->findChild<QAction*>(QString::fromLatin1(name));
        if (!action) // a submenu's own item
            action = popup->Menu()->findChild<QMenu*>(QString::fromLatin1(name))->menuAction();
        return QString::fromLatin1(!action->isVisible() ? "-" : action->isEnabled() ? "E" : "d");
    };
    // The order here fixes the letter positions: PmCopyList and PmSaveList are the sixth and
    // seventh, the only items the log and the empty target show, both disabled while the log is
    // empty.
    const char* items[] = {"PmRun",      "PmShowInFolder", "PmFind",
                           "PmCopyMenu", "PmCopyNames",    "PmCopyList",
                           "PmSaveList", "PmExportMenu",   "PmPrint"};
    const struct {
        QAbstractItemView* target;
        const char* expected; // per item: - hidden, d disabled, E enabled
    } cases[] = {
        {w.page->SourceView(), "EEEEE--EE"},
        {w.page->FileView(), "ddddd--dd"}, // the empty file grid
        {w.form->RunPages()->PreviewView(), "--dd---dd"},
        {w.form->RulesPage()->ActionView(), "---d---dd"},
        {log, "-----dd--"},
        {nullptr, "-----dd--"},
    };
    for (const auto& c : cases) {
        popup->UpdateItems(c.target);
        QString shown;
        for (const char* item : items)
            shown += state(item);
        EXPECT_EQ(shown, QString::fromLatin1(c.expected))
            << (c.target ? c.target->objectName().toStdString() : "none");
    }

    // A list box with lines offers them to copy and save.
    auto* model = qobject_cast<QStringListModel*>(log->model());
    // With lines in the model, saving is enabled; CopyLines ends every line, the last one too,
    // with CR LF.
    model->setStringList({"line 1", "line 2"});
    popup->UpdateItems(log);
    EXPECT_EQ(state("PmSaveList"), "E");
    popup->CopyLines(log);
    EXPECT_EQ(QApplication::clipboard()->text(), "line 1\r\nline 2\r\n");
    const QString saved = w.dir.file(QStringLiteral("New project_Log.txt"));
    // SaveLines asks for the file name through the prompts, so the scripted name decides where the
    // lines go.
    w.prompts->fileNames = {saved};
    popup->SaveLines(log);
    EXPECT_EQ(w.dir.read(QStringLiteral("New project_Log.txt")), "line 1\r\nline 2\r\n");
}

TEST(SelectFilesCommands, CopyAllAndSelectedNames) {
    SelectFilesWindow w;
    w.scan(w.folder("src", {"a.txt", "b.txt", "c.txt"}));
    SelectFilesWindow::selectRows(w.page->FileView(), 2, 3);
    // Copying selected names takes the first column of rows 2 and 3, each ended by CR LF. The
    // button then copies all three rows with their columns split by tabs, hence three line ends
    // and "a.txt\t" at the start.
    w.page->PopupMenu()->CopySelectedNames(w.page->FileView());
    EXPECT_EQ(QApplication::clipboard()->text(), "b.txt\r\nc.txt\r\n");
    w.click("BtnCopyExplorer");
    EXPECT_EQ(QApplication::clipboard()->text().count(QStringLiteral("\r\n")), 3);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("a.txt\t")));
}

TEST(SelectFilesCommands, SaveDialogFilters) {
    const struct {
        const char* pipe;
        const char* qt;
    } cases[] = {
        {"Text files (*.txt)|*.txt", "Text files (*.txt)"},
        {"HTML documents (*.htm, *.html)|*.htm;*.html", "HTML documents (*.htm *.html)"},
        {"Text files (*.txt)|*.txt|All files|*.*", "Text files (*.txt);;All files (*)"},
    };
    // Each "description|pattern" pair becomes one Qt filter with its patterns space-separated in
    // parentheses, pairs joined by ";;"; "*.*" becomes "*".
    for (const auto& c : cases)
        EXPECT_EQ(qtFileFilter(QString::fromLatin1(c.pipe)), QString::fromLatin1(c.qt));
}

TEST(SelectFilesCommands, ExportWritesTheListAndOpensIt) {
    SelectFilesWindow w;
    OpenedUrls opened;
    const QString file = w.dir.write(QStringLiteral("a.txt"), "abc");
    w.setList({file});
    const QString target = w.dir.file(QStringLiteral("list.csv"));
    w.prompts->fileNames = {target};
    // Export asks for the target through the prompts, writes the list with a header row and then
    // opens the written file, caught by OpenedUrls.
    w.page->PopupMenu()->Export(w.page->SourceView(), eftCSV);
    const QString written = QString::fromUtf8(w.dir.read(QStringLiteral("list.csv")));
    EXPECT_TRUE(written.startsWith(QStringLiteral("FileName,LastModifiedDate")))
        << written.toStdString();
    EXPECT_TRUE(written.contains(file));
    EXPECT_EQ(opened.files, QStringList{target});

    // Cancelling the save dialog writes and opens nothing.
    w.prompts->fileNames = {QString()};
    w.page->PopupMenu()->Export(w.page->SourceView(), eftText);
    EXPECT_EQ(opened.files.size(), 1);

    // A cell that is no number fails the export: the message shows, the old file stays.
    w.list().SetCells(fgcSize, 1, QStringLiteral("lots"));
    w.prompts->fileNames = {target};
    w.page->PopupMenu()->Export(w.page->SourceView(), eftCSV);
    ASSERT_EQ(w.prompts->errors.size(), 1);
    EXPECT_TRUE(w.prompts->errors.first().contains(QStringLiteral("lots")));
    EXPECT_EQ(QString::fromUtf8(w.dir.read(QStringLiteral("list.csv"))), written);
    EXPECT_EQ(opened.files.size(), 1);
}

TEST(SelectFilesCommands, PrintedLines) {
    const struct {
        const char* entry;
        bool numbers, fullPaths, omitExt;
        const char* line;
    } cases[] = {
        {"C:/Photos/IMG_0001.JPG", true, false, true, "1. IMG_0001"},
        {"/photos/IMG_0001.JPG", true, false, true, "1. IMG_0001"},
        {"/photos/IMG_0001.JPG", false, true, false, "/photos/IMG_0001.JPG"},
        {"sub/a.tar.gz", false, true, true, "sub/a.tar"},
        {"/a.b/name", false, true, true, "/a.b/name"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printedLine(QString::fromLatin1(c.entry), 1, {c.numbers, c.fullPaths, c.omitExt}),
                  QString::fromLatin1(c.line));
}

TEST(SelectFilesCommands, PrintingTheListIntoAPdf) {
    SelectFilesWindow w;
    w.setList({"/photos/IMG_0001.JPG", "/photos/Holiday.png", "/notes"});
    const QString pdf = w.dir.file(QStringLiteral("list.pdf"));
    // Setting PrintPdfFile sends the print into this PDF; whenDialogShown accepts the options
    // dialog. With the default options lines are numbered and the extensions dropped, and "/notes"
    // keeps its name.
    w.page->PopupMenu()->PrintPdfFile = pdf;
    whenDialogShown<TFrmPrintOpt>([](TFrmPrintOpt& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Print options");
        dialog.accept();
    });
    w.click("BtnPrint");
    EXPECT_TRUE(w.prompts->errors.isEmpty()) << w.prompts->errors.join('\n').toStdString();
    QStringList lines = pdfText(pdf).split(u'\n', Qt::SkipEmptyParts);
    // The -layout output pads lines with spaces; after trimming, lines of spaces only become empty
    // and are removed before comparing.
    for (QString& line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    EXPECT_EQ(lines, QStringList({"1. IMG_0001", "2. Holiday", "3. notes"}));

    // The choices are kept as settings.
    whenDialogShown<TFrmPrintOpt>([](TFrmPrintOpt& dialog) {
        dialog.findChild<QCheckBox*>("ChkEnumerate")->setChecked(false);
        dialog.findChild<QCheckBox*>("ChkFullPath")->setChecked(true);
        dialog.findChild<QCheckBox*>("ChkOmitExt")->setChecked(false);
        dialog.accept();
    });
    w.click("BtnPrint");
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("/photos/Holiday.png")));
    EXPECT_FALSE(w.form->Settings().PrintOptShowFileNumbers);
    EXPECT_TRUE(w.form->Settings().PrintOptShowFullPaths);
    EXPECT_FALSE(w.form->Settings().PrintOptOmitExt);

    // Without a printer there is a message and nothing else.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        // Only on a machine without a default printer: clearing PrintPdfFile aims the print at the
        // printer again, which ends in one error message.
        w.page->PopupMenu()->PrintPdfFile.clear();
        whenDialogShown<TFrmPrintOpt>([](TFrmPrintOpt& dialog) { dialog.accept(); });
        w.click("BtnPrint");
        EXPECT_EQ(w.prompts->errors, QStringList{"There is no default printer to print on."});
    }
}

#include "select_files_commands_test.moc"
