// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the pictures of the window that the README shows: every page and every dialog, with a
// demo project of real files, saved as PNG files into the folder given as the first argument.
// scripts/screenshots.sh runs it on a virtual X display.
#include "grid/string_grid.h"
#include "platform/file_name.h"
#include "platform/file_ops.h"
#include "project/rule_presets.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/action_dialog.h"
#include "ui/dialogs/expression_builder.h"
#include "ui/dialogs/find_dialog.h"
#include "ui/dialogs/help_viewer.h"
#include "ui/dialogs/new_position_dialog.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/dialogs/preview_window.h"
#include "ui/dialogs/print_options_dialog.h"
#include "ui/dialogs/progress_dialog.h"
#include "ui/dialogs/script_editor_dialog.h"
#include "ui/dialogs/update_dialog.h"
#include "ui/grid/grid_view.h"
#include "ui/main_window.h"
#include "ui/pages/date_taken_filler.h"
#include "ui/pages/grid_popup_menu.h"
#include "ui/pages/rules_page.h"
#include "ui/pages/rules_presets.h"
#include "ui/pages/run_pages.h"
#include "ui/pages/select_files_page.h"
#include "ui/services/list_printing.h"
#include "ui/services/message_box_prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <exiv2/exiv2.hpp>

using namespace zentavo;
using namespace zentavo::ui;

namespace {

// This is the output folder, set once in main from the first argument. save() builds every
// picture's path from it.
QString g_out;

// The event loop runs ten times with 30 ms pauses, about 300 ms in all. This lets layouts,
// painting and posted events finish before a grab; a single processEvents can leave a widget half
// drawn.
void settle() {
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(30);
    }
}

// grab() renders the widget itself, so other windows lying over it do not show. A picture that
// cannot be written is reported on stderr and the tour goes on.
void save(QWidget* widget, const QString& name) {
    settle();
    const QString path = g_out + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!widget->grab().save(path))
        QTextStream(stderr) << "cannot write " << path << Qt::endl;
    else
        QTextStream(stdout) << path << Qt::endl;
}

// A folder of photos and songs with a project that numbers and lower-cases them.
QString makeDemo(const QString& root) {
    QDir(root).mkpath(QStringLiteral("photos"));
    QStringList files;
    const char* names[] = {"IMG_0001.JPG",
                           "IMG_0002.JPG",
                           "IMG_0003.JPG",
                           "Holiday Beach.png",
                           "Notes from the trip.txt",
                           "IMG_0004.JPG",
                           "Budget 2026.ods",
                           "Song - Artist.mp3"};
    // Each file is three times larger than the one before, so the size column shows a spread: 733
    // bytes for the first file, up to 733 × 3^7 = 1,603,071 bytes for the eighth.
    int size = 1;
    for (const char* name : names) {
        const QString path = root + QStringLiteral("/photos/") + QString::fromUtf8(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(size * 733, 'x'));
        size *= 3;
        files.append(path);
    }
    TZentavoProject project;
    project.AddFiles(files);
    project.AddActions({QStringLiteral("USE_NUMERIC_SCHEMA:001;APPLYING:PREFIX;SEPARATOR:_;"),
                        QStringLiteral("TO_LOWER"),
                        QStringLiteral("REPLACE_SUBSTRING:img;REPLACE_WITH:photo;")});
    project.AddExtActions({QStringLiteral("TO_LOWER")});
    project.SetRenaming(true);
    // The log goes into the temporary folder, so the tour's runs write nothing outside it.
    project.SetLogFile(root + QStringLiteral("/rename.log"));
    const QString file = root + QStringLiteral("/holiday.zvp");
    project.SaveToFile(file);
    // The path is kept so that main can open this project again after the other projects (see the
    // reopening after the runs).
    return file;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentavo Pro"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
    // The argument is checked after QApplication exists. A missing folder ends the tour with exit
    // code 2 before anything is created.
    if (argc < 2) {
        QTextStream(stderr) << "usage: zentavo_screenshot_tour OUTPUT_FOLDER" << Qt::endl;
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);
    // QTemporaryDir removes the demo folder when main returns, and every file the tour makes lies
    // under it.
    QTemporaryDir demo;
    // A folder whose name is not UTF-8, which the demo folder's own removal cannot name: the tour
    // removes it itself at the end.
    QString notUtf8Folder;
    // The journals of the user's own runs stay out of the pictures.
    qputenv("XDG_STATE_HOME", (demo.path() + QStringLiteral("/state")).toUtf8());
    const QString projectFile = makeDemo(demo.path());
    QDir::setCurrent(demo.path() + QStringLiteral("/photos"));

    // The settings file lies in the demo folder, so the user's own settings are neither shown nor
    // changed.
    TForm1 window(nullptr, demo.path() + QStringLiteral("/settings.ini"));
    // The fixed size gives all pictures of the window the same dimensions.
    window.resize(1000, 720);
    window.show();
    window.OpenProject(projectFile);

    const struct {
        TPageIndex page;
        const char* name;
    } pages[] = {{piSelectFiles, "1-select-files"},
                 {piRenamingActions, "2-rules"},
                 {piOptions, "3-execution-parameters"},
                 {piPreview, "4-preview"},
                 {piExecute, "5-execute"}};
    for (const auto& page : pages) {
        window.SetCurrentPage(page.page);
        save(&window, QString::fromLatin1(page.name));
    }
    window.SetCurrentPage(piSelectFiles);

    // Menus, dropped down over the window.
    for (QMenu* menu :
         window.menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The first three characters of the object name are dropped and the rest is lower-cased.
        // For example, a menu named "MnuFile" is saved as "menu-file". Menus whose name is that
        // short or has no name are skipped.
        const QString name = menu->objectName().mid(3).toLower();
        if (name.isEmpty())
            continue;
        // Each menu is hidden again after its picture, so that only one is ever open.
        menu->popup(window.mapToGlobal(QPoint(20, 20)));
        save(menu, QStringLiteral("menu-") + name);
        menu->hide();
    }

    TFrmOption options(&window);
    // The dialog is filled from the window's settings, so it shows the demo's values.
    options.Load(window.Settings());
    options.show();
    save(&options, QStringLiteral("dialog-options"));
    options.hide();

    TAboutDialog about(&window);
    about.show();
    save(&about, QStringLiteral("dialog-about"));
    about.hide();

    TProgressFrm progress(&window);
    progress.setWindowTitle(QStringLiteral("Scanning folders in progress..."));
    progress.SetLine(0, QStringLiteral("Scanning (1234 added)..."));
    progress.SetLine(1, QStringLiteral("File:"));
    progress.SetLine(2, demo.path() + QStringLiteral("/photos/IMG_0003.JPG"));
    // The dialog is filled with fixed texts and a count of 1234 of 4000; no scan runs.
    progress.SetProgress(1234, 4000);
    progress.show();
    save(&progress, QStringLiteral("dialog-progress"));
    progress.hide();

    TScriptEditorDialog script(&window, QStringLiteral("'<FILENO>: ' + <CURRENT_NAME>\r\n"
                                                       "// one line per file\r\n"));
    script.show();
    save(&script, QStringLiteral("dialog-script-editor"));
    script.hide();

    TMessageBoxPrompts prompts(&window);
    THelpViewer::ShowTopic(&window, prompts, QStringLiteral("introduction"));
    // The help viewer is reached through Instance() after ShowTopic, and it is used only if it
    // exists.
    if (THelpViewer* help = THelpViewer::Instance()) {
        help->resize(760, 560);
        save(help, QStringLiteral("dialog-help"));
        help->close();
    }

    // The run pages after a test run and a real run, with their questions and messages answered
    // as a user would (OK to run, No to opening the log); then the files are put back.
    {
        // ExecuteProject waits in modal message boxes, so this timer looks every 100 ms for the
        // active one and answers it. Each flag photographs one message once, then clears itself.
        // The timer stops while a box is saved, because save's processEvents would otherwise let a
        // timeout click the box before the grab.
        QTimer answer;
        bool shootLogMessage = false;
        bool shootRefused = false;
        bool shootLeftOut = false;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (shootLogMessage && box->text().contains(QStringLiteral("Execution log"))) {
                shootLogMessage = false;
                answer.stop();
                save(box, QStringLiteral("message-log-not-utf8"));
                answer.start(100);
            }
            if (shootRefused && box->text().contains(QStringLiteral("cannot"))) {
                shootRefused = false;
                answer.stop();
                save(box, QStringLiteral("message-refused-names"));
                answer.start(100);
            }
            if (shootLeftOut && box->text().contains(QStringLiteral("Files left out"))) {
                shootLeftOut = false;
                answer.stop();
                save(box, QStringLiteral("message-files-left-out"));
                answer.start(100);
            }
            // OK is tried before No, so the question before a run gets OK, and the offer to open
            // the log gets No.
            for (const auto button : {QMessageBox::Ok, QMessageBox::No}) {
                if (QAbstractButton* pressed = box->button(button)) {
                    pressed->click();
                    return;
                }
            }
        });
        answer.start(100);
        window.SetCurrentPage(piPreview);
        // The test run (true) is photographed on the preview page and the real run on the execute
        // page. UndoExecution puts the files back, so the later runs start from the same names.
        window.RunPages()->ExecuteProject(true);
        save(&window, QStringLiteral("run-preview"));
        window.SetCurrentPage(piExecute);
        window.RunPages()->ExecuteProject(false);
        save(&window, QStringLiteral("run-execute"));
        window.RunPages()->UndoExecution();
        // Again with the log in a folder whose name is not UTF-8 (Latin-1 "Protokolle é"): the
        // final message names it by its bytes.
        const QByteArray logBytes = QFile::encodeName(demo.path()) + "/Protokolle \xE9";
        const QString logFolder = platform::decodeFileName(logBytes);
        platform::createFolder(logFolder);
        // The folder is remembered so that the end of main can remove it with the platform calls.
        notUtf8Folder = logFolder;
        // The window's own project gets the new log path, so the next real run writes there and
        // raises the message that shootLogMessage waits for.
        window.Project().SetLogFile(logFolder + QStringLiteral("/rename.log"));
        shootLogMessage = true;
        window.RunPages()->ExecuteProject(false);
        window.RunPages()->UndoExecution();
        // A project whose list holds names a list cannot keep: one message names them.
        QFile odd(demo.path() + QStringLiteral("/scans.zvp"));
        // The project file is written by hand in its text form, with three file names quoted and
        // spliced with escape codes. The message that contains "cannot" is photographed while the
        // project opens.
        if (odd.open(QIODevice::WriteOnly))
            odd.write("object TZentavoProject\n  Files = '" + QFile::encodeName(demo.path()) +
                      "/scans/page'#9'1.png'#13#10'" + QFile::encodeName(demo.path()) +
                      "/scans/page 2.png'#13#10'" + QFile::encodeName(demo.path()) +
                      "/scans/page'#55296'3.png'\nend\n");
        odd.close();
        shootRefused = true;
        window.OpenProject(odd.fileName());
        // A copy into a folder that already holds two of the names, and a file that went away
        // since it was listed: the final message names the files left out and why.
        {
            const QString inbox = demo.path() + QStringLiteral("/inbox");
            const QString sorted = demo.path() + QStringLiteral("/Pictures 2026");
            QDir().mkpath(inbox);
            QDir().mkpath(sorted);
            QStringList listed;
            for (const char* name : {"IMG_0101.JPG", "IMG_0102.JPG", "IMG_0103.JPG", "IMG_0104.JPG",
                                     "IMG_0105.JPG", "IMG_0106.JPG"}) {
                const QString path = inbox + QLatin1Char('/') + QString::fromLatin1(name);
                QFile file(path);
                if (file.open(QIODevice::WriteOnly))
                    file.write("x");
                listed.append(path);
            }
            // The last file is removed after it was listed, so the run finds one listed file
            // missing.
            QFile::remove(listed.constLast());
            // The rule lower-cases the names, so IMG_0102.JPG and IMG_0104.JPG are renamed to
            // names that already exist in the target folder.
            for (const char* name : {"img_0102.jpg", "img_0104.jpg"}) {
                QFile file(sorted + QLatin1Char('/') + QString::fromLatin1(name));
                if (file.open(QIODevice::WriteOnly))
                    file.write("older");
            }
            TZentavoProject copy;
            copy.AddFiles(listed);
            copy.AddActions({QStringLiteral("TO_LOWER")});
            copy.AddExtActions({QStringLiteral("TO_LOWER")});
            // The target folder is the one holding the two older files, which makes the clashes.
            copy.SetTargetDir(sorted);
            const QString copyFile = demo.path() + QStringLiteral("/import.zvp");
            copy.SaveToFile(copyFile);
            window.OpenProject(copyFile);
            shootLeftOut = true;
            window.SetCurrentPage(piExecute);
            window.RunPages()->ExecuteProject(false);
        }
        // The demo project is reopened, so the pictures that follow show it and not the copy
        // project.
        window.OpenProject(projectFile);
        window.SetCurrentPage(piSelectFiles);
    }

    TProgressFrm running(&window);
    running.setWindowTitle(QStringLiteral("Copying / Renaming in progress..."));
    running.SetLine(0, QStringLiteral("Processing file 3 of 8..."));
    running.SetLine(1, QStringLiteral("Source:"));
    running.SetLine(2, demo.path() + QStringLiteral("/photos/IMG_0003.JPG"));
    running.SetLine(3, QStringLiteral("Target:"));
    running.SetLine(4, demo.path() + QStringLiteral("/photos/003_photo_0003.jpg"));
    // Three of eight matches the eight files of the demo project; the dialog is staged and no run
    // takes place.
    running.SetProgress(3, 8);
    running.show();
    save(&running, QStringLiteral("dialog-run-progress"));
    running.hide();

    // The update news is filled in by hand, so the dialog is shown without downloading any page.
    TUpdateInfo news;
    news.PageUrl = QStringLiteral("https://zentavo.example.org/version-history.html");
    news.VersionDescription = QStringLiteral("1.1.0 (12 June 2027)");
    news.NewVersion = QStringLiteral("1.1.0");
    news.Changes = {QStringLiteral("- Rules can be grouped and switched off one by one"),
                    QStringLiteral("- The preview window follows the rule being edited"),
                    QStringLiteral("- Faster test runs of long lists")};
    TUpdateFrm update(news, &window);
    update.show();
    save(&update, QStringLiteral("dialog-update"));
    update.hide();

    // The page "Select files": its popup menu over the source list, the find dialog, the print
    // options and the number dialog of "Move to Position".
    window.SetCurrentPage(piSelectFiles);
    TSelectFilesPage* selectFiles = window.SelectFilesPage();
    TGridPopupMenu* popup = selectFiles->PopupMenu();
    TktGridView* sourceList = selectFiles->SourceView();
    // A row is selected before the popup, so the menu and the find dialog open over a selection.
    sourceList->SelectRow(2);
    popup->Popup(sourceList, sourceList->viewport()->mapToGlobal(QPoint(60, 30)));
    save(popup->Menu(), QStringLiteral("menu-grid-popup"));
    popup->Menu()->hide();
    popup->OpenFind(false);
    // The find dialog is reached through FindDialog() and used only if it exists.
    if (TFindDialog* find = popup->FindDialog()) {
        find->SetFindText(QStringLiteral("IMG"));
        save(find, QStringLiteral("dialog-find"));
        find->close();
    }
    TFrmPrintOpt printOptions(&window);
    printOptions.Load({});
    printOptions.show();
    save(&printOptions, QStringLiteral("dialog-print-options"));
    printOptions.hide();
    TNewPositionDialog position(8, &window);
    position.show();
    save(&position, QStringLiteral("dialog-new-position"));
    position.hide();

    // The rules: the action editor with its live preview window beside it, and the expression
    // builder with the caret at a bracket, so that its partner is marked too.
    {
        window.SetCurrentPage(piRenamingActions);
        TActionFrm editor(window.Project(), prompts, &window);
        editor.setWindowTitle(QStringLiteral("Add action: Use enumeration"));
        editor.SetAction(akUseNumericSchema);
        // The index is set to the number of rules, one past the last, as for an action being
        // added.
        editor.ActionIndex = int(window.Project().FilenameActionList().size());
        editor.DecodeAction(QStringLiteral("USE_NUMERIC_SCHEMA:01;APPLYING:SUFFIX;SEPARATOR:_;"));
        editor.move(window.geometry().topLeft() + QPoint(40, 60));
        editor.show();
        settle();
        editor.findChild<QCheckBox*>(QStringLiteral("ChkPreview"))->setChecked(true);
        save(&editor, QStringLiteral("dialog-action"));
        // The preview window is reached through ActionPreviewFrm and used only if it exists.
        if (TFrmPreview* preview = editor.ActionPreviewFrm) {
            save(preview, QStringLiteral("window-action-preview"));
            // The editor and the preview are separate windows, so the combined picture is grabbed
            // from the screen over the union of their frames. grabWindow with 0 reads the whole
            // screen.
            const QRect both = editor.frameGeometry().united(preview->frameGeometry());
            const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
                0, both.x(), both.y(), both.width(), both.height());
            shot.save(g_out + QStringLiteral("/dialog-action-with-preview.png"));
        }
        // reject() closes the editor without adding the action to the project.
        editor.reject();

        // The regular-expression panel with a valid rule, then with its pattern cut short.
        TActionFrm regex(window.Project(), prompts, &window);
        regex.setWindowTitle(QStringLiteral("Add action: Replace by regular expression"));
        regex.SetAction(akRegexReplace);
        // The backslashes are doubled for C++. The pattern has four groups, and the replacement
        // puts the fourth first and the date parts in reverse order.
        regex.DecodeAction(QStringLiteral(
            "REGEX_REPLACE:^(\\d{4})_(\\d\\d)_(\\d\\d)_(.*);REPLACE_WITH:$4 ($3.$2.$1);"));
        regex.move(window.geometry().topLeft() + QPoint(40, 60));
        regex.show();
        settle();
        save(&regex, QStringLiteral("dialog-action-regex"));
        // Cutting the pattern leaves its second group open, which puts the panel into its invalid
        // state for the next picture.
        regex.findChild<QLineEdit*>(QStringLiteral("EdtRegexPattern"))
            ->setText(QStringLiteral("^(\\d{4})_(\\d\\d"));
        settle();
        save(&regex, QStringLiteral("dialog-action-regex-invalid"));
        regex.reject();

        TExprFrm builder(prompts, &window);
        const QString expression = QStringLiteral(
            "{ long names are cut }\r\n"
            "iif(length(<CURRENT_NAME>) > 20, substr(<CURRENT_NAME>, 1, 20),\r\n"
            "    upper(<CURRENT_NAME>)) + '_' +\r\n"
            "format_date_time(file_last_modified(<FILE_PATH>), 'yyyy-mm-dd') // date");
        builder.SetText(expression);
        builder.show();
        settle();
        // The first "(" is the one after "iif", at index 27, since the comment line with its CR LF
        // takes 24 characters. The caret is placed at 28, right after the bracket, with nothing
        // selected.
        builder.SelectRange(int(expression.indexOf(QLatin1Char('('))) + 1, 0);
        save(&builder, QStringLiteral("dialog-expression-builder"));

        // The metadata variables, the one selected saying what it gives.
        const QString byDate =
            QStringLiteral("format_date_time(<IMAGE_DATE_TAKEN>, 'yyyy-mm-dd hh-nn-ss') + ' ' +\r\n"
                           "<IMAGE_CAMERA_MODEL>");
        builder.SetText(byDate);
        auto* functions = builder.findChild<QListWidget*>(QStringLiteral("LstFunctions"));
        const QList<QListWidgetItem*> taken =
            functions->findItems(QStringLiteral("<IMAGE_DATE_TAKEN>"), Qt::MatchExactly);
        // The list item is selected and centred only if the variable is found, so the picture
        // shows what it gives.
        if (!taken.isEmpty()) {
            functions->setCurrentItem(taken.front());
            functions->scrollToItem(taken.front(), QAbstractItemView::PositionAtCenter);
        }
        settle();
        save(&builder, QStringLiteral("dialog-expression-builder-metadata"));
        builder.hide();
    }

    // The rule presets: the rules page with the "Presets" menu and its "Apply Preset" submenu
    // open, the user's preset above the ones that come with the program.
    {
        window.SetCurrentPage(piRenamingActions);
        // The store is swapped for one whose user folder lies in the demo, so the user's own
        // presets are neither shown nor changed. The shipped presets are read from a path relative
        // to the executable's folder.
        TRulesPresets& presets = window.RulesPage()->Presets();
        const QString shipped =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../../src/app/presets");
        presets.Store = [&demo, shipped] {
            return TPresetStore(demo.path() + QStringLiteral("/presets"), {shipped});
        };
        const TZentavoProject& project = window.Project();
        // This saves the project's current rules as the user preset that the menu is to show above
        // the shipped ones.
        presets.Store().Save(
            QStringLiteral("Holiday photos"),
            {project.FilenameActionList(), project.ExtensionActionList(), project.Renaming()});
        // Both menus open to the left of the button, so that they stay inside the window.
        QToolButton* button = presets.Button();
        QMenu* menu = presets.Menu();
        // The menu's right edge is aligned with the button's right edge: x = button width − menu
        // width, just below the button.
        menu->popup(button->mapToGlobal(
            QPoint(button->width() - menu->sizeHint().width(), button->height())));
        settle();
        QMenu* apply = presets.ApplyMenu();
        presets.RebuildApplyMenu(); // sized before it shows
        // The submenu opens to the left of the main menu, overlapping it by 4 pixels. Its top lies
        // a third of the main menu's height below that menu's top.
        apply->popup(menu->geometry().topLeft() -
                     QPoint(apply->sizeHint().width() - 4, -menu->sizeHint().height() / 3));
        settle();
        // The submenu may reach past the window, so the screen is grabbed over the union of both.
        const QRect area = window.frameGeometry().united(apply->geometry());
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
            0, area.x(), area.y(), area.width(), area.height());
        shot.save(g_out + QStringLiteral("/rules-presets-menu.png"));
        presets.ApplyMenu()->hide();
        presets.Menu()->hide();
    }

    // Names in natural order: a folder of scans in the folder browser and the project's list,
    // both sorted by name, "Scan 2" before "Scan 10".
    {
        const QString scans = demo.path() + QStringLiteral("/scans");
        QDir().mkpath(scans);
        QStringList files;
        // In plain text order "Scan 10" and "Scan 100" would come before "Scan 2"; the mixed case
        // of "scan 1" tests case in the same sort.
        for (const char* name : {"Scan 10.png", "scan 1.png", "Scan 2.png", "Scan 11.png",
                                 "Scan 9.png", "Scan 100.png", "Scan 20.png", "cover.png"}) {
            QFile file(scans + QLatin1Char('/') + QString::fromLatin1(name));
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(2048, 'x'));
            files.append(file.fileName());
        }
        window.SetCurrentPage(piSelectFiles);
        TSelectFilesPage* page = window.SelectFilesPage();
        // The folder browser is pointed at the scans and rescanned. The project's list is set to
        // the same files, and both grids are sorted by column "0".
        page->SetFolder(scans);
        page->RescanFileGrid();
        window.Project().SetFiles(files);
        page->ReloadSourceList();
        page->SourceGrid().SortBy(QStringLiteral("0"));
        page->FileGrid().SortBy(QStringLiteral("0"));
        page->SourceView()->AutoadjustColWidths(0);
        save(&window, QStringLiteral("select-files-natural-order"));
    }

    {
        // Photos from two cameras in the "Date taken" column, the file grid sorted by it.
        const QString shots = demo.path() + QStringLiteral("/camera");
        QDir().mkpath(shots);
        QStringList files;
        const struct {
            const char* name;
            const char* taken;
        } photos[] = {{"DSC_0412.JPG", "2024:06:01 14:03:22"},
                      {"IMG_2051.JPG", "2024:06:01 09:15:40"},
                      {"DSC_0413.JPG", "2024:06:01 14:05:01"},
                      {"IMG_2052.JPG", "2024:06:02 18:47:09"},
                      {"screenshot.png", nullptr}};
        for (const auto& photo : photos) {
            const QString path = shots + QLatin1Char('/') + QString::fromLatin1(photo.name);
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray("\xff\xd8\xff\xc0\x00\x0b\x08\x00\x08\x00\x08\x01\x01"
                                      "\x11\x00\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00"
                                      "\x55\xff\xd9",
                                      28));
            file.close();
            if (photo.taken) {
                // A photo that Exiv2 cannot tag is reported and kept without a date, so the tour
                // goes on.
                try {
                    auto image = Exiv2::ImageFactory::open(path.toStdString());
                    image->readMetadata();
                    // The dates interleave the two cameras: by date taken IMG_2051 (09:15) comes
                    // first, then DSC_0412 and DSC_0413, then IMG_2052 the next day.
                    image->exifData()["Exif.Photo.DateTimeOriginal"] = photo.taken;
                    image->writeMetadata();
                } catch (const Exiv2::Error& error) {
                    QTextStream(stderr)
                        << "cannot tag " << path << ": " << error.what() << Qt::endl;
                }
            }
            files.append(path);
        }
        window.SetCurrentPage(piSelectFiles);
        TSelectFilesPage* page = window.SelectFilesPage();
        page->SetDateTakenShown(true);
        page->SetFolder(shots);
        page->RescanFileGrid();
        window.Project().SetFiles(files);
        page->ReloadSourceList();
        page->FileGrid().SortBy(QStringLiteral("5"));
        // The dates are filled in the background. The tour waits for Filled or at most 10 seconds,
        // and only while a filler is still reading, because a finished one would never send
        // Filled.
        for (TDateTakenFiller* filler : {page->FileDates(), page->SourceDates()}) {
            QEventLoop wait;
            QObject::connect(filler, &TDateTakenFiller::Filled, &wait, &QEventLoop::quit);
            QTimer::singleShot(10000, &wait, &QEventLoop::quit);
            if (filler->IsReading())
                wait.exec();
        }
        // The path column narrower, so that the file grid shows its last column whole.
        page->FileView()->setColumnWidth(0, 110);
        page->SourceView()->AutoadjustColWidths(0);
        QApplication::processEvents();
        save(&window, QStringLiteral("select-files-date-taken"));
        page->SetDateTakenShown(false);
    }

    window.Project().SetToDefaults(); // nothing to ask about when the tour ends
    // The log inside is deleted first, leaving the folder empty for its removal.
    if (!notUtf8Folder.isEmpty()) {
        platform::deleteFile(notUtf8Folder + QStringLiteral("/rename.log"));
        platform::removeFolder(notUtf8Folder);
    }
    return 0;
}
