// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to both directions of the one-line form of expression texts, which
// project files carry inside action lines and the extended log script.
#include "engine/one_line_form.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString oneLine = zentavo::ToOneLine(text);
    // Whatever the text, its one-line form holds no line break and no tab.
    for (const QChar c : oneLine) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            std::abort();
    }
    zentavo::FromOneLine(text);
    zentavo::FromOneLine(oneLine);
    return 0;
}
