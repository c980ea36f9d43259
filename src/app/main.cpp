// Program entry of zentavo: the application identity, the per-user lock, the command line and
// the batch mode. Without the batch mode it prints its usage until the window exists.
#include "app/batch_mode.h"
#include "app/command_line.h"
#include "platform/build_info.h"
#include "platform/heap_reserve.h"
#include "platform/instance_lock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstddef>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zentavo Pro"));
    QCoreApplication::setApplicationVersion(
        QString::fromLatin1(zentavo::platform::kProgramVersion));
    const zentavo::platform::InstanceLock lock;

    QTextStream out(stdout);
    QTextStream err(stderr);
    const zentavo::TCommandLine line =
        zentavo::ParseCommandLine(QCoreApplication::arguments().mid(1));
    if (line.Help) {
        out << zentavo::CommandLineUsage();
        return 0;
    }
    if (line.Version) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << Qt::endl;
        return 0;
    }
    // The dry run is a batch-mode job even without "/s": it only reports.
    if (line.Silent || line.Test) {
        // What a run builds from a project (its list, the undo list, the log) takes up to about
        // sixteen times the project file; for long lists that is best served from huge pages.
        zentavo::platform::reserveLargeHeap(std::size_t(QFileInfo(line.ProjectFile).size()) * 16);
        return zentavo::RunBatchMode(line, out, err);
    }
    out << zentavo::CommandLineUsage();
    return 0;
}
