// Program entry of zentavo: the application identity, the per-user lock, the command line, and
// then either the batch mode (without a display) or the main window.
#include "app/batch_mode.h"
#include "app/command_line.h"
#include "platform/build_info.h"
#include "platform/heap_reserve.h"
#include "platform/instance_lock.h"
#include "ui/main_window.h"
#include "ui/services/icons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstddef>
#include <cstdio>
#include <memory>

namespace {

void setIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Zentavo Pro"));
    QCoreApplication::setApplicationVersion(
        QString::fromLatin1(zentavo::platform::kProgramVersion));
}

// The arguments as the command line gives them, before any application object exists.
QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int runWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    setIdentity();
    QApplication::setWindowIcon(zentavo::ui::applicationIcon());
    QApplication::setDesktopFileName(QStringLiteral("zentavo"));
    const zentavo::platform::InstanceLock lock;
    zentavo::ui::TForm1 window;
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const zentavo::TCommandLine line = zentavo::ParseCommandLine(argumentsOf(argc, argv));
    // The dry run is a batch-mode job even without "/s": it only reports.
    if (!line.Help && !line.Version && !line.Silent && !line.Test)
        return runWindow(argc, argv);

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
            << Qt::endl;
        return 0;
    }
    // What a run builds from a project (its list, the undo list, the log) takes up to about
    // sixteen times the project file; for long lists that is best served from huge pages.
    zentavo::platform::reserveLargeHeap(std::size_t(QFileInfo(line.ProjectFile).size()) * 16);
    return zentavo::RunBatchMode(line, out, err);
}
