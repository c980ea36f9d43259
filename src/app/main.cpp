// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry of zentavo: the command line, then the batch mode (without a display), or the
// window, which zentavo-window shows in this same process. Only the batch mode's libraries are
// loaded here, so that a batch job starts at once.
#include "app/program_entry.h"
#include "platform/program_handover.h"

#include <cstdio>

int main(int argc, char** argv) {
    const zentavo::TCommandLine line =
        zentavo::ParseCommandLine(zentavo::ProgramArguments(argc, argv));
    if (!zentavo::WantsWindow(line))
        return zentavo::RunWithoutWindow(argc, argv, line);
    const QString reason =
        zentavo::platform::handOverToProgram("zentavo-window", ZENTAVO_WINDOW_FOLDER, argv);
    std::fprintf(stderr, "zentavo: the window cannot be shown: %s\n", qPrintable(reason));
    return 2;
}
