// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry of zentavo-window, which zentavo hands the window over to: the main window with
// its translations and the per-user lock. Started on its own it does the jobs without a window
// as zentavo does.
#include "app/program_entry.h"
#include "platform/installed_data.h"
#include "platform/instance_lock.h"
#include "ui/main_window.h"
#include "ui/services/icons.h"
#include "ui/startup_step.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include <algorithm>

namespace {

// The window in the language of the desktop's locale where the program has a translation for it:
// its own texts (installed under the prefix's share/, or beside the program in a build folder),
// then Qt's texts of that language (the buttons of its dialogs).
void installTranslators(QApplication& app) {
    auto* own = new QTranslator(&app);
    const QString name = QStringLiteral("zentavo"), prefix = QStringLiteral("_");
    const QStringList folders =
        zentavo::platform::installedDataFolders(QStringLiteral("translations"));
    if (std::none_of(folders.cbegin(), folders.cend(), [&](const QString& folder) {
            return own->load(QLocale::system(), name, prefix, folder);
        }))
        return;
    QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale(own->language()), QStringLiteral("qtbase"), prefix,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

// The main window; once it is shown, the start-up step handles the command line (a project or
// files a file manager opened the program with) or checks for a newer version.
int runWindow(int argc, char** argv, const zentavo::TCommandLine& line) {
    QApplication app(argc, argv);
    zentavo::SetProgramIdentity();
    installTranslators(app);
    QApplication::setWindowIcon(zentavo::ui::applicationIcon());
    // The desktop entry's name: the application's reverse-DNS id, as its metadata has it.
    QApplication::setDesktopFileName(QStringLiteral("org.example.zentavo"));
    const zentavo::platform::InstanceLock lock;
    zentavo::ui::TForm1 window;
    window.show();
    QTimer::singleShot(0, &window,
                       [&window, &line] { zentavo::ui::ScheduleStartupStep(window, line); });
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const zentavo::TCommandLine line =
        zentavo::ParseCommandLine(zentavo::ProgramArguments(argc, argv));
    if (!zentavo::WantsWindow(line))
        return zentavo::RunWithoutWindow(argc, argv, line);
    return runWindow(argc, argv, line);
}
