// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry of zentavo: the application identity, the per-user lock, the command line, and
// then either the batch mode (without a display) or the main window.
#include "app/batch_mode.h"
#include "cli/command_line.h"
#include "platform/build_info.h"
#include "platform/file_name.h"
#include "platform/heap_reserve.h"
#include "platform/instance_lock.h"
#include "ui/main_window.h"
#include "ui/services/icons.h"
#include "ui/startup_step.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include <cstddef>
#include <cstdio>
#include <memory>

namespace {

void setIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Zentavo Pro"));
    QCoreApplication::setApplicationVersion(
        QString::fromLatin1(zentavo::platform::kProgramVersion));
}

// The arguments as the command line gives them, before any application object exists. They are
// read as file names are, so that a name whose bytes are not UTF-8 still names its file.
QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(zentavo::platform::decodeFileName(argv[i]));
    return arguments;
}

// The window in the language of the desktop's locale where the program has a translation for it:
// its own texts (installed under the prefix's share/, or beside the executable in a build
// folder), then Qt's texts of that language (the buttons of its dialogs).
void installTranslators(QApplication& app) {
    const QString dir = QCoreApplication::applicationDirPath();
    auto* own = new QTranslator(&app);
    const QString name = QStringLiteral("zentavo"), prefix = QStringLiteral("_");
    if (!own->load(QLocale::system(), name, prefix,
                   dir + QStringLiteral("/../share/zentavo/translations")) &&
        !own->load(QLocale::system(), name, prefix, dir + QStringLiteral("/translations")))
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
    setIdentity();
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
    const zentavo::TCommandLine line = zentavo::ParseCommandLine(argumentsOf(argc, argv));
    // The dry run is a batch-mode job even without "/s": it only reports.
    if (!line.Help && !line.Version && !line.Silent && !line.Test)
        return runWindow(argc, argv, line);

    QCoreApplication app(argc, argv);
    setIdentity();
    const zentavo::platform::InstanceLock lock;
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (line.Help) {
        out << zentavo::CommandLineUsage();
        return 0;
    }
    if (line.Version) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << '\n'
            << "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n";
        return 0;
    }
    // What a run builds from a project (its list, the undo list, the log) takes up to about
    // sixteen times the project file; for long lists that is best served from huge pages.
    // The rules mode reads no project file (its last file may be any size).
    if (!line.RulesMode())
        zentavo::platform::reserveLargeHeap(std::size_t(QFileInfo(line.ProjectFile).size()) * 16);
    return zentavo::RunBatchMode(line, out, err);
}
