// Program entry of zentavo. Until the window exists it answers --help and --version and prints
// its usage otherwise.
#include "platform/build_info.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

const char* const kUsage =
    "Usage: zentavo [PROJECT.zvp | FILE... | SWITCH...]\n"
    "\n"
    "Zentavo Pro renames, copies and moves files in batches by ordered rules.\n"
    "\n"
    "Switches (also written -name or --name):\n"
    "  /s, /silent        run without a window (batch mode) and end with an exit code\n"
    "  /e, /execute       execute the project\n"
    "  /clearfiles        remove all files from the project\n"
    "  /addfile=FILE      add FILE to the project\n"
    "  /save              save the project to its own file\n"
    "  /saveas=FILE       save the project to FILE\n"
    "  --help             show this text and exit\n"
    "  --version          show the version and exit\n"
    "\n"
    "Exit codes of the batch mode: 0 success, 1 project file missing, 2 failure.\n";

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zentavo Pro"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(zentavo::platform::kProgramVersion));

    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.contains(QStringLiteral("--version"))) {
        std::printf("Zentavo Pro %s\n", zentavo::platform::kProgramVersion);
        return 0;
    }
    std::fputs(kUsage, stdout);
    return 0;
}
