// SPDX-License-Identifier: GPL-3.0-or-later
// The program started without arguments checks for a newer version: against a web server on
// 127.0.0.1 named in the settings file, with the dialog it shows, the dates it keeps, the menu
// item of a new major version, and the rules that keep it from checking.
#include "common/temp_dir.h"
#include "services/update_test_server.h"
#include "window/scripted_prompts.h"
#include "window/show_watcher.h"

#include "cli/command_line.h"
#include "platform/build_info.h"
#include "platform/day_serial.h"
#include "ui/dialogs/update_dialog.h"
#include "ui/main_window.h"
#include "ui/startup_step.h"
#include "ui/update_notifier.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace zentavo;
using namespace zentavo::ui;

namespace {

double todaySerial() {
    return platform::toDaySerial(QDate::currentDate());
}

QByteArray historyPage(const QByteArray& version) {
    return UpdateTestServer::html("<html><body><p class=\"version_descr\">" + version +
                                  " (5 May 2026)</p><ul><li>New rules</li>"
                                  "<li>Faster<br>preview</li></ul></body></html>");
}

struct UpdateWindow {
    TestDir dir;
    UpdateTestServer server;
    std::unique_ptr<TForm1> form;
    QStringList dialogTexts;
    // Every update dialog is closed with OK as soon as it shows; its text is kept.
    ShowWatcher<TUpdateFrm> closer{[this](TUpdateFrm& dialog) {
        dialogTexts << dialog.Text();
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    }};

    // A window whose settings file names the test server's page.
    explicit UpdateWindow(const QByteArray& version, const QString& lastCheck = {}) {
        server.respond = [version](const QByteArray&) { return historyPage(version); };
        {
            QSettings ini(dir.file("settings/1.ini"), QSettings::IniFormat);
            ini.setValue("Settings/NewVersionNotifyURL", server.url("/history.html"));
            if (!lastCheck.isEmpty())
                ini.setValue("Settings/NewVersionNotifyCheckDate", lastCheck);
        }
        form = std::make_unique<TForm1>(std::make_unique<ScriptedPrompts>(),
                                        dir.file("settings/1.ini"));
    }
    // Starts the program's start-up step without arguments; true when the check ran to its end.
    bool start() {
        RunStartupStep(*form, TCommandLine());
        auto* notifier = form->findChild<TUpdateNotifier*>();
        if (!notifier || !notifier->Check().Running())
            return false;
        QSignalSpy finished(notifier, &TUpdateNotifier::Finished);
        return finished.wait(60000);
    }
    QAction* updateItem() const {
        return form->findChild<QAction*>(QStringLiteral("MnuSoftwareUpdate"));
    }
};

} // namespace

TEST(StartupUpdate, NewMajorVersionIsShownRememberedAndOfferedInTheHelpMenu) {
    const int major = QString::fromLatin1(platform::kProgramVersion).section('.', 0, 0).toInt();
    const QByteArray next = QByteArray::number(major + 1) + ".0";
    UpdateWindow w(next);
    ASSERT_TRUE(w.start());

    const QString text =
        "A new version is available on Zentavo website.\n\nVersion: " + QString::fromLatin1(next) +
        " (5 May 2026)\n\n- New rules\n- Faster\n  preview";
    EXPECT_EQ(w.dialogTexts, QStringList{text});
    EXPECT_EQ(w.form->Settings().NewVersionNotifyPrevVersion, next);
    EXPECT_EQ(w.form->Settings().NewVersionNotifyPrevDate, todaySerial());
    EXPECT_EQ(w.form->Settings().NewVersionNotifyCheckDate, QDate::currentDate());

    // The menu item shows the news again.
    ASSERT_TRUE(w.updateItem()->isVisible());
    w.updateItem()->trigger();
    EXPECT_EQ(w.dialogTexts, QStringList({text, text}));

    // Announced today: the next start does not check again.
    EXPECT_FALSE(w.start());
    EXPECT_EQ(w.server.requests.size(), 1);
}

TEST(StartupUpdate, NewerMinorVersionLeavesTheMenuAlone) {
    const QString own = QString::fromLatin1(platform::kProgramVersion);
    const QString next =
        own.section('.', 0, 0) + '.' + QString::number(own.section('.', 1, 1).toInt() + 1);
    UpdateWindow w(next.toLatin1());
    ASSERT_TRUE(w.start());
    EXPECT_EQ(w.dialogTexts.size(), 1);
    EXPECT_FALSE(w.updateItem()->isVisible());
}

TEST(StartupUpdate, NothingNewerNoPageAndRulesThatHoldTheCheck) {
    {
        UpdateWindow same(platform::kProgramVersion);
        ASSERT_TRUE(same.start());
        EXPECT_TRUE(same.dialogTexts.isEmpty());
        EXPECT_EQ(same.form->Settings().NewVersionNotifyPrevDate, 0);
        EXPECT_EQ(same.server.requests.size(), 1);
    }
    {
        UpdateWindow gone("99.0");
        gone.server.respond = [](const QByteArray&) {
            return UpdateTestServer::response(404, "text/html", "gone");
        };
        ASSERT_TRUE(gone.start());
        EXPECT_TRUE(gone.dialogTexts.isEmpty());
        EXPECT_TRUE(gone.form->Settings().NewVersionNotifyPrevVersion.isEmpty());
    }
    {
        UpdateWindow off("99.0");
        off.form->Settings().NewVersionNotify = false;
        EXPECT_FALSE(off.start());
        EXPECT_TRUE(off.server.requests.isEmpty());
    }
    {
        UpdateWindow announced("99.0");
        announced.form->Settings().NewVersionNotifyPrevDate = todaySerial();
        EXPECT_FALSE(announced.start());
        EXPECT_TRUE(announced.server.requests.isEmpty());
    }
    {
        UpdateWindow checked("99.0", QDate::currentDate().addDays(-2).toString(Qt::ISODate));
        EXPECT_FALSE(checked.start());
        EXPECT_TRUE(checked.server.requests.isEmpty());
    }
}
