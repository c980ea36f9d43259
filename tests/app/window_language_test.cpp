// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a Ukrainian locale: the program's translation and Qt's own, as the program
// loads them, turn its menus and the buttons of Qt's dialogs into Ukrainian.
#include "common/temp_dir.h"

#include "engine/run_checks.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/help_viewer.h"
#include "ui/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QUrl>
#include <gtest/gtest.h>

using namespace zentavo::ui;

namespace {

bool isUkrainian(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// The texts of a menu and of its submenus, separators left out.
void collectTexts(const QMenu* menu, QStringList& texts) {
    texts.append(menu->title());
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu())
            collectTexts(action->menu(), texts);
        else
            texts.append(action->text());
    }
}

} // namespace

TEST(WindowLanguage, MenusAndQtButtonsComeUpInUkrainian) {
    const QLocale ukrainian(QLocale::Ukrainian, QLocale::Ukraine);
    QTranslator own;
    ASSERT_TRUE(own.load(ukrainian, QStringLiteral("zentavo"), QStringLiteral("_"),
                         QStringLiteral(ZENTAVO_QM_DIR)));
    QTranslator qt;
    ASSERT_TRUE(qt.load(ukrainian, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&own);
    QCoreApplication::installTranslator(&qt);

    const TestDir dir;
    const TForm1 form(nullptr, dir.file("settings/1.ini"));
    QStringList texts;
    for (const QAction* action : form.menuBar()->actions())
        collectTexts(action->menu(), texts);
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& text : texts)
        EXPECT_TRUE(isUkrainian(text)) << text.toStdString();

    // The run's questions and messages, which the core hands to the window.
    const zentavo::TZentavoProject empty;
    EXPECT_TRUE(isUkrainian(zentavo::checkProjectForRun(empty, true)));

    // The help window's title: the page's title and the window's name.
    THelpViewer help;
    help.ShowPage(QUrl(QStringLiteral("qrc:/help/renaming-actions.html")));
    EXPECT_EQ(help.windowTitle().toStdString(), "Дії перейменування - Довідка Zentavo Pro");

    const QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
    EXPECT_TRUE(isUkrainian(buttons.button(QDialogButtonBox::Yes)->text()));
    EXPECT_TRUE(isUkrainian(buttons.button(QDialogButtonBox::Cancel)->text()));
}
