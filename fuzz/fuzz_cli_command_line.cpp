// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as a desktop launcher or a script hands it over.
// Input: the arguments as UTF-8, separated by zero bytes.
#include "cli/command_line.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList arguments;
    for (const QByteArray& part : input.split('\0'))
        arguments.append(QString::fromUtf8(part));
    const zentavo::TCommandLine line = zentavo::ParseCommandLine(arguments);
    // Every argument ends up somewhere: as a switch, as the project file or as a plain argument.
    if (line.PlainArguments.size() > arguments.size())
        __builtin_trap();
    return 0;
}
