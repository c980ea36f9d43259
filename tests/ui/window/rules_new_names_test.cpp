// SPDX-License-Identifier: GPL-3.0-or-later
// The list of new names below the rules: every file of the project with the name a run would
// give it, computed off the window thread, with the names that clash marked.
#include "window/rules_fixture.h"

#include "engine/execution_run.h"
#include "engine/name_clashes.h"
#include "engine/renaming_rules.h"
#include "ui/pages/new_names_model.h"
#include "ui/pages/new_names_worker.h"

#include "platform/paths.h"

#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <unistd.h>

using namespace zentavo;
using namespace zentavo::ui;

namespace {

// Waits until the newest request has been handed over completely.
bool settle(TNewNamesWorker& worker) {
    QSignalSpy finished(&worker, &TNewNamesWorker::Finished);
    return !worker.Busy() || finished.wait(10000);
}

QStringList column(const TNewNamesModel& model, int col) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, col).data().toString());
    return texts;
}

} // namespace

TEST(NameClashes, MarksSharedAndExistingTargetsAndRefusedNames) {
    TestDir dir;
    const QString existing = dir.write(QStringLiteral("taken.txt"), "x");
    const QString src = dir.path() + QLatin1Char('/');
    const QStringList sources{src + "a.txt", src + "b.txt", src + "c.txt", src + "keep.txt",
                              src + "d.txt", existing,      src + "e.txt"};
    const std::vector<TListedName> names{
        {"x.txt", src + "x.txt", "", false},
        {"x.txt", src + "x.txt", "", false},
        {"taken.txt", existing, "", true},
        {"keep.txt", src + "keep.txt", "", false}, // keeps its path
        {"", "", "Invalid characters in path", false},
        {"taken.txt", existing, "", false}, // the file itself
        {"e.txt", src + "f//g//e.txt", "", false},
    };
    const std::vector<TNameClash> clashes = findNameClashes(sources, names, false);
    ASSERT_EQ(clashes.size(), names.size());
    using K = TNameClashKind;
    const K kinds[] = {K::SharedTarget, K::SharedTarget, K::ExistingTarget, K::None,
                       K::Refused,      K::None,         K::IncorrectPath};
    for (size_t i = 0; i < clashes.size(); ++i)
        EXPECT_EQ(clashes[i].Kind, kinds[i]) << i;
    EXPECT_EQ(clashes[0].OtherIndex, 1);
    EXPECT_EQ(clashes[1].OtherIndex, 0);
    EXPECT_EQ(clashes[4].Text, "Invalid characters in path");
    EXPECT_EQ(clashes[6].Text, "Incorrect path.");
    EXPECT_TRUE(findNameClashes(sources, names, false, [] { return true; }).empty());

    // Whether a target is taken is looked up on disk, and the file itself does not count.
    const TRenamingRules rules({"EXPRESSION:'taken';"}, {}, true);
    EXPECT_TRUE(listedName(rules, 0, sources[0], QString(), true).TargetTaken);
    EXPECT_FALSE(listedName(rules, 0, sources[0], QString(), false).TargetTaken);
    EXPECT_FALSE(listedName(rules, 5, existing, QString(), true).TargetTaken);
    const TListedName bare = listedName(rules, 0, src + "a", QString(), true);
    EXPECT_EQ(bare.Target, existing.chopped(4));
    EXPECT_FALSE(bare.TargetTaken);

    // Marking a whole list at once gives each file what looking up its own target gives; a hard
    // link of the target is the file itself.
    const QString alias = src + "alias.txt";
    ASSERT_EQ(::link(existing.toUtf8().constData(), alias.toUtf8().constData()), 0);
    const QStringList some{sources[0], existing, alias, src + "a"};
    std::vector<TListedName> marked;
    for (int i = 0; i < some.size(); ++i)
        marked.push_back(listedName(rules, i, some[i], QString(), false));
    ASSERT_TRUE(markTakenTargets(some, marked));
    for (int i = 0; i < some.size(); ++i)
        EXPECT_EQ(marked[size_t(i)].TargetTaken,
                  listedName(rules, i, some[i], QString(), true).TargetTaken)
            << i;
    EXPECT_TRUE(marked[0].TargetTaken);
    EXPECT_FALSE(marked[2].TargetTaken);
}

TEST(NameClashes, FilesOfAMovingRunMakeRoomForEachOther) {
    // A chain ending at a free name, a swap, a file whose target is taken by a file outside the
    // list with a file that waits for it, and a file that keeps its name.
    const QStringList sources{"/d/1", "/d/2", "/d/3", "/d/a", "/d/b", "/d/s", "/d/t", "/d/k"};
    const auto to = [](const char* target) {
        return TListedName{QString(), QString::fromLatin1(target), QString(), true};
    };
    std::vector<TListedName> names{to("/d/2"), to("/d/3"), to("/d/4"), to("/d/b"),
                                   to("/d/a"), to("/d/x"), to("/d/s"), to("/d/k")};
    names[2].TargetTaken = false; // the end of the chain 1 -> 2 -> 3 -> 4 is free
    names[7].TargetTaken = false; // keeps its path
    using K = TNameClashKind;
    struct Case {
        bool moving;
        std::vector<K> kinds;
    };
    const Case cases[] = {
        {true,
         {K::WaitsForMove, K::WaitsForMove, K::None, K::WaitsForMove, K::WaitsForMove,
          K::ExistingTarget, K::ExistingTarget, K::None}},
        // Copies never make room: the sources stay.
        {false,
         {K::ExistingTarget, K::ExistingTarget, K::None, K::ExistingTarget, K::ExistingTarget,
          K::ExistingTarget, K::ExistingTarget, K::None}},
    };
    for (const Case& c : cases) {
        const std::vector<TNameClash> clashes = findNameClashes(sources, names, c.moving);
        ASSERT_EQ(clashes.size(), c.kinds.size());
        for (size_t i = 0; i < clashes.size(); ++i)
            EXPECT_EQ(clashes[i].Kind, c.kinds[i]) << "moving " << c.moving << ", file " << i;
    }
    const std::vector<TNameClash> moving = findNameClashes(sources, names, true);
    EXPECT_EQ(moving[0].OtherIndex, 1);
    EXPECT_EQ(moving[3].OtherIndex, 4); // a swap waits in a cycle, which the run breaks
    EXPECT_EQ(moving[4].OtherIndex, 3);
    EXPECT_FALSE(isNameClash(K::WaitsForMove));
}

TEST(NewNames, FollowTheRulesAndMarkWhatClashes) {
    RulesWindow w;
    w.makeFiles({"z.txt"});
    const QStringList files = w.makeFiles({"x1.txt", "x2.txt", "zz.txt", "ok9.txt"});
    w.open(files, {});
    TNewNamesWorker& worker = w.page->NewNamesWorker();
    const TNewNamesModel& model = w.page->NewNames();
    ASSERT_TRUE(settle(worker));
    EXPECT_EQ(column(model, 0), (QStringList{"x1.txt", "x2.txt", "zz.txt", "ok9.txt"}));
    EXPECT_EQ(column(model, 1), column(model, 0));

    w.project().SetActions({"CUT_SUFFIX:1;"});
    ASSERT_TRUE(settle(worker));
    EXPECT_EQ(column(model, 1), (QStringList{"x.txt", "x.txt", "z.txt", "ok.txt"}));
    EXPECT_EQ(model.ClashKind(0), TNameClashKind::SharedTarget);
    EXPECT_EQ(model.ClashKind(1), TNameClashKind::SharedTarget);
    EXPECT_EQ(model.ClashKind(2), TNameClashKind::ExistingTarget);
    EXPECT_EQ(model.ClashKind(3), TNameClashKind::None);
    const QString x = w.dir.file(QStringLiteral("x.txt"));
    EXPECT_EQ(model.index(0, 1).data(Qt::ToolTipRole).toString(),
              "File 2 (x2.txt) gets the same target: " + x);
    EXPECT_EQ(model.index(1, 0).data(Qt::ToolTipRole).toString(),
              "File 1 (x1.txt) gets the same target: " + x);
    EXPECT_EQ(model.index(2, 1).data(Qt::ToolTipRole).toString(),
              "File '" + w.dir.file(QStringLiteral("z.txt")) + "' already exists.");
    EXPECT_EQ(model.index(2, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(model.index(3, 1).data(Qt::ToolTipRole).toString(), "");
    EXPECT_FALSE(model.index(3, 1).data(Qt::ForegroundRole).isValid());

    // A shift of names by one is no clash when moving (each file waits for the next), and is one
    // when copying.
    const QStringList shifted = w.makeFiles({"1.txt", "2.txt"});
    w.project().SetFiles(shifted, true);
    w.project().SetRenaming(true);
    w.project().SetActions({"USE_NUMERIC_SCHEMA:2;APPLYING:REPLACE;SEPARATOR:;"});
    ASSERT_TRUE(settle(worker));
    EXPECT_EQ(column(model, 1), (QStringList{"2.txt", "3.txt"}));
    EXPECT_EQ(model.ClashKind(0), TNameClashKind::WaitsForMove);
    EXPECT_EQ(model.index(0, 1).data(Qt::ToolTipRole).toString(),
              "Moves once file 2 (2.txt) has moved away.");
    EXPECT_FALSE(model.index(0, 1).data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(model.index(0, 1).data(Qt::DecorationRole).isValid());
    w.project().SetRenaming(false);
    ASSERT_TRUE(settle(worker));
    EXPECT_EQ(model.ClashKind(0), TNameClashKind::ExistingTarget);
    w.action("MnuUndo")->trigger();
    w.action("MnuUndo")->trigger();
    w.action("MnuUndo")->trigger();
    w.action("MnuUndo")->trigger();

    // An undo through the window brings the old names back.
    w.action("MnuUndo")->trigger();
    ASSERT_TRUE(settle(worker));
    EXPECT_EQ(column(model, 1), column(model, 0));
    EXPECT_EQ(model.ClashKind(0), TNameClashKind::None);

    // The list follows the file list, too.
    w.project().RemoveFiles({"1=" + files[1]});
    ASSERT_TRUE(settle(worker));
    EXPECT_EQ(column(model, 0), (QStringList{"x1.txt", "zz.txt", "ok9.txt"}));
    EXPECT_EQ(w.page->NewNamesView()->model()->rowCount(), 3);
}

// The folder variables count each folder of the list apart; the new-name list, the test run, the
// real run and its extended log all see the same numbers.
TEST(NewNames, FolderVariablesAgreeWithTheTestAndTheRealRun) {
    RulesWindow w;
    const QStringList files = w.makeFiles({"Vacation/b.jpg", "Birthday/a.jpg", "Vacation/a.jpg",
                                           "Other/Vacation/c.jpg", "Birthday/c.jpg"});
    w.open(files, {"EXPRESSION:<FOLDER_NAME> + '_' + lpad(to_string(<FOLDER_FILENO>), 3, '0') + "
                   "'_of_' + to_string(<folder_filecount>);"});
    const QStringList expected{"Vacation_001_of_2.jpg", "Birthday_001_of_2.jpg",
                               "Vacation_002_of_2.jpg", "Vacation_001_of_1.jpg",
                               "Birthday_002_of_2.jpg"};
    ASSERT_TRUE(settle(w.page->NewNamesWorker()));
    EXPECT_EQ(column(w.page->NewNames(), 1), expected);

    TZentavoProject& project = w.project();
    std::vector<TPreviewRow> rows;
    TRunOptions test;
    test.Test = true;
    test.PreviewRows = &rows;
    RunLoop(project, test);
    QStringList tested;
    for (const TPreviewRow& row : rows)
        if (!row[2].isEmpty())
            tested.append(platform::extractFileName(row[3]));
    EXPECT_EQ(tested, expected);

    project.SetRenaming(true);
    project.SetExtendedLogFile(w.dir.file(QStringLiteral("ext.log")));
    project.SetExtendedLogScript(
        QStringLiteral("<FOLDER_NAME> + ' ' + to_string(<FOLDER_FILENO>) + "
                       "'/' + to_string(<FOLDER_FILECOUNT>)"));
    TRunOptions real;
    real.JournalFolder = w.dir.file(QStringLiteral("journals"));
    EXPECT_EQ(RunLoop(project, real).ProcessedCount, 5);
    for (int i = 0; i < files.size(); ++i)
        EXPECT_TRUE(QFile::exists(platform::extractFilePath(files[i]) + expected[i])) << i;
    EXPECT_EQ(w.dir.read(QStringLiteral("ext.log")),
              "\xEF\xBB\xBFVacation 1/2\r\nBirthday 1/2\r\nVacation 2/2\r\nVacation 1/1\r\n"
              "Birthday 2/2\r\n");
}

// Behind another page the list is not computed: a change made meanwhile is computed once the page
// comes to the front again.
TEST(NewNames, WaitWhileThePageIsBehindAnother) {
    RulesWindow w;
    const QStringList files = w.makeFiles({"a.txt", "b.txt"});
    w.open(files, {});
    TNewNamesWorker& worker = w.page->NewNamesWorker();
    const TNewNamesModel& model = w.page->NewNames();
    ASSERT_TRUE(settle(worker));
    w.form->SetCurrentPage(piPreview);
    w.project().SetActions({"TO_UPPER"});
    EXPECT_FALSE(worker.Busy());
    EXPECT_EQ(column(model, 1), (QStringList{"a.txt", "b.txt"}));
    w.form->SetCurrentPage(piRenamingActions);
    EXPECT_TRUE(worker.Busy());
    ASSERT_TRUE(settle(worker));
    EXPECT_EQ(column(model, 1), (QStringList{"A.txt", "B.txt"}));
}

TEST(NewNames, ShowTheEnginesErrorAndKeepGoing) {
    RulesWindow w;
    const QStringList files = w.makeFiles({"a.txt", "b.txt"});
    w.open(files, {"EXPRESSION:uper(<CURRENT_NAME>);"}, {"TO_UPPER"});
    TNewNamesWorker& worker = w.page->NewNamesWorker();
    ASSERT_TRUE(settle(worker));
    const TNewNamesModel& model = w.page->NewNames();
    ASSERT_EQ(model.rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const QString text = model.index(row, 1).data().toString();
        EXPECT_TRUE(text.startsWith(QStringLiteral("ERROR: Unable to process expression:")))
            << text.toStdString();
        EXPECT_EQ(model.ClashKind(row), TNameClashKind::Refused);
        EXPECT_EQ(model.index(row, 1).data(Qt::ToolTipRole).toString(), text.mid(7));
    }
    // The preview column shows the same error.
    EXPECT_EQ(w.grid(false).Cells(2, 1), model.index(0, 1).data().toString());

    // A vanished file is no trouble either: its name is computed from the list.
    ASSERT_TRUE(QFile::remove(files[0]));
    w.project().SetActions({"TO_UPPER"});
    ASSERT_TRUE(settle(worker));
    EXPECT_EQ(column(model, 1), (QStringList{"A.TXT", "B.TXT"}));
}

TEST(NewNamesWorker, TheNewestRequestWins) {
    TNewNamesWorker worker;
    std::vector<QString> delivered;
    int lists = 0;
    worker.OnRows = [&](int first, int, std::vector<TNewNameRow>& rows) {
        lists += first == 0;
        EXPECT_EQ(size_t(first), delivered.size());
        for (const TNewNameRow& row : rows)
            delivered.push_back(row.NewName);
    };
    QStringList files;
    for (int i = 0; i < 20000; ++i)
        files.append(QStringLiteral("/nowhere/file%1.txt").arg(i));
    worker.Request({files, {"ADD_PREFIX:old_;"}, {}, true, QString()});
    worker.Request({files.mid(0, 300), {"ADD_PREFIX:new_;"}, {}, true, QString()});
    ASSERT_TRUE(settle(worker));
    EXPECT_EQ(lists, 1);
    ASSERT_EQ(delivered.size(), 300u);
    EXPECT_EQ(delivered.front(), "new_file0.txt");
    EXPECT_EQ(delivered.back(), "new_file299.txt");

    // A long list is computed on several threads and still arrives in order, in one piece.
    delivered.clear();
    worker.Request({files.mid(0, 9000), {"TO_UPPER"}, {}, true, QString()});
    ASSERT_TRUE(settle(worker));
    EXPECT_EQ(lists, 2);
    ASSERT_EQ(delivered.size(), 9000u);
    for (int i = 0; i < 9000; ++i)
        ASSERT_EQ(delivered[size_t(i)], QStringLiteral("FILE%1.txt").arg(i));

    // An empty list comes as an empty hand-over.
    delivered.clear();
    worker.Request({});
    ASSERT_TRUE(settle(worker));
    EXPECT_EQ(lists, 3);
    EXPECT_TRUE(delivered.empty());
}

// A request with the names of a list computed lately (an undo, a switch between copying and
// moving) gets them again with the disk looked at anew; names that an expression reads from the
// files are computed again.
TEST(NewNamesWorker, RepeatedRequestsGetTheirNamesWithFreshClashes) {
    TestDir dir;
    const QString a = dir.write(QStringLiteral("a.txt"), "x");
    const QString b = dir.write(QStringLiteral("b.txt"), "xy");
    TNewNamesWorker worker;
    QStringList names;
    std::vector<TNameClash> clashes;
    worker.OnRows = [&](int first, int, std::vector<TNewNameRow>& rows) {
        if (first == 0)
            names.clear();
        for (const TNewNameRow& row : rows)
            names.append(row.NewName);
    };
    worker.OnClashes = [&](std::vector<TNameClash>& given) { clashes = given; };
    const auto ask = [&](const QStringList& actions, bool moving) {
        worker.Request({{a, b}, actions, {}, true, QString(), moving});
        return settle(worker);
    };
    const QStringList upper{"TO_UPPER"},
        sized{"EXPRESSION:'n' + to_string(file_size(<FILE_PATH>));"};
    ASSERT_TRUE(ask(upper, true));
    ASSERT_TRUE(ask({"ADD_PREFIX:x;"}, true));
    dir.write(QStringLiteral("A.txt"), "taken");
    ASSERT_TRUE(ask(upper, false));
    EXPECT_EQ(names, (QStringList{"A.txt", "B.txt"}));
    ASSERT_EQ(clashes.size(), 2u);
    EXPECT_EQ(clashes[0].Kind, TNameClashKind::ExistingTarget);
    EXPECT_EQ(clashes[1].Kind, TNameClashKind::None);

    ASSERT_TRUE(ask(sized, false));
    EXPECT_EQ(names, (QStringList{"n1.txt", "n2.txt"}));
    ASSERT_TRUE(ask(upper, false));
    dir.write(QStringLiteral("b.txt"), "xyz");
    ASSERT_TRUE(ask(sized, false));
    EXPECT_EQ(names, (QStringList{"n1.txt", "n3.txt"}));
}
