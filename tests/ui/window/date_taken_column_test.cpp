// SPDX-License-Identifier: GPL-3.0-or-later
// The "Date taken" column of the file grids: off until chosen in the options, filled from the
// photos' metadata off the window thread, sorted as dates, remembered, and exported when shown.
#include "window/select_files_fixture.h"
#include "window/show_watcher.h"

#include "tags/media_fixtures.h"

#include "grid/export_command.h"
#include "platform/date_time_text.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/pages/date_taken_filler.h"
#include "ui/pages/file_grid_columns.h"
#include "ui/pages/grid_popup_menu.h"
#include "ui/services/environment_settings.h"

#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>

using namespace zentavo;
using namespace zentavo::ui;

namespace {

// The date-taken cell of each path of the grid, by path.
QMap<QString, QString> datesByPath(const TktStringGrid& grid) {
    QMap<QString, QString> dates;
    for (int row = 1; row < grid.RowCount(); ++row)
        dates.insert(grid.Cells(fgcPath, row), grid.Cells(fgcDateTaken, row));
    return dates;
}

QStringList paths(const TktStringGrid& grid) {
    QStringList cells;
    for (int row = 1; row < grid.RowCount(); ++row)
        cells.append(grid.Cells(fgcPath, row));
    return cells;
}

QString gridDate(const QDate& date, const QTime& time) {
    return platform::dateText(date) + u' ' + platform::timeText(time);
}

// The captions of the source list's CSV export.
QString exportedCaptions(SelectFilesWindow& w) {
    w.prompts->fileNames = {w.dir.file(QStringLiteral("list.csv"))};
    w.page->PopupMenu()->Export(w.page->SourceView(), eftCSV);
    return QString::fromUtf8(w.dir.read(QStringLiteral("list.csv"))).section(u'\n', 0, 0).trimmed();
}

// The columns of the first row "Copy All" puts on the clipboard from the source list.
qsizetype copiedColumns(SelectFilesWindow& w) {
    w.page->PopupMenu()->CopyAll(w.page->SourceView());
    return QApplication::clipboard()->text().section(u'\n', 0, 0).count(u'\t') + 1;
}

// Ticks or clears "Show the "Date taken" column" in the Options dialog and confirms it.
void chooseInOptions(SelectFilesWindow& w, bool shown) {
    ShowWatcher<TFrmOption> answer([shown](TFrmOption& dialog) {
        dialog.findChild<QCheckBox*>(QStringLiteral("chkShowDateTaken"))->setChecked(shown);
        dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    w.trigger("MnuEnvironment");
    ASSERT_EQ(answer.shown, 1);
}

} // namespace

TEST(DateTakenColumn, ShownFromTheOptionsFilledAndSortedAsDates) {
    SelectFilesWindow w;
    const QString folder = w.folder(QStringLiteral("photos"), {"notes.txt"});
    const struct {
        const char* name;
        const char* taken;
    } photos[] = {{"a.jpg", "2024:06:01 14:03:22"},
                  {"b.jpg", "2021:02:03 04:05:06"},
                  {"c.jpg", nullptr},
                  {"d.jpg", "2023:12:31 00:00:00"}};
    for (const auto& photo : photos) {
        const QString path = w.dir.write(QStringLiteral("photos/") + QLatin1String(photo.name),
                                         test::tinyJpeg(8, 8));
        if (photo.taken)
            test::writeImageKeys(path, {{"Exif.Photo.DateTimeOriginal", photo.taken}});
    }
    w.scan(folder);
    ASSERT_EQ(w.files().RowCount() - 1, 5);

    // Off by default: hidden in both grids, nothing read.
    EXPECT_FALSE(w.form->Settings().ShowDateTaken);
    EXPECT_TRUE(w.page->FileView()->isColumnHidden(fgcDateTaken));
    EXPECT_TRUE(w.page->SourceView()->isColumnHidden(fgcDateTaken));
    EXPECT_TRUE(w.files().Cells(fgcDateTaken, 1).isEmpty());

    chooseInOptions(w, true);
    EXPECT_TRUE(w.form->Settings().ShowDateTaken);
    EXPECT_FALSE(w.page->FileView()->isColumnHidden(fgcDateTaken));
    EXPECT_FALSE(w.page->SourceView()->isColumnHidden(fgcDateTaken));
    EXPECT_EQ(w.files().Cells(fgcDateTaken, 0), QStringLiteral("Date taken"));
    const QMap<QString, QString> expected{{"a.jpg", gridDate(QDate(2024, 6, 1), QTime(14, 3, 22))},
                                          {"b.jpg", gridDate(QDate(2021, 2, 3), QTime(4, 5, 6))},
                                          {"c.jpg", QString()},
                                          {"d.jpg", platform::dateText(QDate(2023, 12, 31))},
                                          {"notes.txt", QString()}};
    QTRY_COMPARE(datesByPath(w.files()), expected);
    QTRY_VERIFY(!w.page->FileDates()->IsReading());

    // Sorted as dates, not as text: files without a date first, then oldest to newest.
    w.files().CaptionClick(fgcDateTaken, false);
    EXPECT_EQ(paths(w.files()).mid(2), QStringList({"b.jpg", "d.jpg", "a.jpg"}));
    w.files().CaptionClick(fgcDateTaken, false);
    EXPECT_EQ(paths(w.files()).mid(0, 3), QStringList({"a.jpg", "d.jpg", "b.jpg"}));

    // A rescan sorted by the column shows the known dates in date order again.
    w.scan(folder);
    QTRY_COMPARE(datesByPath(w.files()), expected);
    EXPECT_EQ(paths(w.files()).mid(0, 3), QStringList({"a.jpg", "d.jpg", "b.jpg"}));

    // The source list fills too, and its export and copy carry the column while it is shown.
    w.setList({folder + "/b.jpg", folder + "/notes.txt", folder + "/a.jpg"});
    QTRY_COMPARE(w.list().Cells(fgcDateTaken, 3), expected.value("a.jpg"));
    EXPECT_TRUE(w.list().Cells(fgcDateTaken, 2).isEmpty());
    EXPECT_TRUE(exportedCaptions(w).endsWith(QStringLiteral(",CreatedDate,DateTaken")));
    EXPECT_EQ(copiedColumns(w), 6);

    // Hidden again: remembered off, and the export has the five columns it always had.
    chooseInOptions(w, false);
    EXPECT_FALSE(w.form->Settings().ShowDateTaken);
    EXPECT_TRUE(w.page->SourceView()->isColumnHidden(fgcDateTaken));
    EXPECT_TRUE(exportedCaptions(w).endsWith(QStringLiteral(",CreatedDate")));
    EXPECT_EQ(copiedColumns(w), 5);
}

// Rows that move while their dates are read (the list sorted the other way, a row deleted) still
// get each file's own date. More photos than the batches that may wait for the window thread, so
// that the reading is still going when the rows move.
TEST(DateTakenColumn, RowsMovedWhileReadingGetTheirOwnDates) {
    SelectFilesWindow w;
    const QString folder = w.folder(QStringLiteral("many"), {});
    const QString seed = w.dir.write(QStringLiteral("seed.jpg"), test::tinyJpeg(8, 8));
    test::writeImageKeys(seed, {{"Exif.Photo.DateTimeOriginal", "2024:06:01 10:00:00"}});
    const QByteArray tagged = w.dir.read(QStringLiteral("seed.jpg"));
    const qsizetype timeAt = tagged.indexOf("10:00:00");
    QMap<QString, QString> expected;
    for (int i = 0; i < 600; ++i) {
        const QTime taken(10, i / 60, i % 60);
        QByteArray photo = tagged;
        photo.replace(timeAt, 8, taken.toString(QStringLiteral("hh:mm:ss")).toLatin1());
        const QString name = QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        w.dir.write(QStringLiteral("many/") + name, photo);
        expected.insert(name, gridDate(QDate(2024, 6, 1), taken));
    }
    w.scan(folder);

    bool moved = false;
    bool movedWhileReading = false;
    QObject::connect(
        &w.files(), &QAbstractItemModel::dataChanged, w.page,
        [&](const QModelIndex& from) {
            if (moved || from.column() != fgcDateTaken)
                return;
            moved = true;
            movedWhileReading = w.page->FileDates()->IsReading();
            w.files().CaptionClick(fgcPath, false);
            expected.remove(w.files().Cells(fgcPath, 1));
            w.files().DeleteRow(1);
        },
        Qt::QueuedConnection);
    chooseInOptions(w, true);
    QTRY_VERIFY(moved);
    EXPECT_TRUE(movedWhileReading);
    QTRY_VERIFY(!w.page->FileDates()->IsReading());
    EXPECT_EQ(datesByPath(w.files()), expected);
    EXPECT_EQ(paths(w.files()).first(), QStringLiteral("IMG_0598.jpg"));
}

// The choice is kept in the settings and shown by the next window.
TEST(DateTakenColumn, RememberedForTheNextWindow) {
    SelectFilesWindow w;
    chooseInOptions(w, true);
    ASSERT_TRUE(w.form->close());
    TForm1 next(std::make_unique<ScriptedPrompts>(), w.dir.file(QStringLiteral("settings/1.ini")));
    EXPECT_FALSE(next.SelectFilesPage()->FileView()->isColumnHidden(fgcDateTaken));
    EXPECT_FALSE(next.SelectFilesPage()->SourceView()->isColumnHidden(fgcDateTaken));
}
