// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_entry.h"

#include "app/batch_mode.h"
#include "platform/build_info.h"
#include "platform/file_name.h"
#include "platform/heap_reserve.h"
#include "platform/instance_lock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstddef>

namespace zentavo {

QStringList ProgramArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(platform::decodeFileName(argv[i]));
    return arguments;
}

void SetProgramIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("Zentavo Pro"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(platform::kProgramVersion));
}

bool WantsWindow(const TCommandLine& line) {
    return !line.Help && !line.Version && !line.Silent && !line.Test;
}

int RunWithoutWindow(int argc, char** argv, const TCommandLine& line) {
    QCoreApplication app(argc, argv);
    SetProgramIdentity();
    const platform::InstanceLock lock;
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (line.Help) {
        out << CommandLineUsage();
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
        platform::reserveLargeHeap(std::size_t(QFileInfo(line.ProjectFile).size()) * 16);
    return RunBatchMode(line, out, err);
}

} // namespace zentavo
