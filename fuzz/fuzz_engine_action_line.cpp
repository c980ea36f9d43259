// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary action lines, as a hand-edited project file may hold them, to the engine's
// reading rules and to every action kind but the expression (the calculator has its own target).
#include "engine/action_columns.h"
#include "engine/action_editor_fields.h"
#include "engine/apply_action.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using namespace zentavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const TActionFile file{7, QStringLiteral("Name"), QStringLiteral("ext"),
                           QStringLiteral("/nonexistent/Name.ext")};
    for (const bool extensionList : {false, true}) {
        const TActionParameters action = readActionParameters(line, extensionList);
        if (action.Kind != akExpression)
            applyActionParameters(action, extensionList, QStringLiteral("Щука ßtraße.x"), file);
    }
    const TActionColumns columns = splitActionColumns(line);
    decodeActionLine(line, actionKindForEditor(columns.Type));
    return 0;
}
