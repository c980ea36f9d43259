// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text, as a hand-edited project file may hold it after "REGEX_REPLACE:", to the
// regular-expression rule's line reader and runs the rule; the same text also goes to the
// replacement-template parser on its own. Checks that a line the program writes reads back to
// the same fields.
#include "calc/regex_replace.h"
#include "engine/apply_action.h"
#include "engine/regex_action.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace zentavo;

namespace {

bool sameFields(const TRegexActionFields& a, const TRegexActionFields& b) {
    return a.Pattern == b.Pattern && a.Replacement == b.Replacement &&
           a.CaseSensitive == b.CaseSensitive && a.FirstMatchOnly == b.FirstMatchOnly &&
           a.WholeValue == b.WholeValue;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString line = QStringLiteral("REGEX_REPLACE:") + text;
    const TActionFile file{3, QStringLiteral("Name"), QStringLiteral("ext"),
                           QStringLiteral("/nonexistent/Name.ext")};
    const QString values[] = {QStringLiteral("2015_03_23 Щука ßtraße"),
                              QStringLiteral("caf") + QChar(0xDCE9) + QStringLiteral("_1"),
                              QString()};
    for (const bool extensionList : {false, true}) {
        const TActionParameters action = readActionParameters(line, extensionList);
        if (action.Kind != akRegexReplace)
            abort();
        for (const QString& value : values)
            applyActionParameters(action, extensionList, value, file);
    }

    const TRegexActionFields fields = decodeRegexAction(line);
    if (!sameFields(decodeRegexAction(encodeRegexAction(fields)), fields))
        abort();
    TRegexActionFields raw;
    raw.Pattern = text;
    raw.Replacement = text;
    if (!sameFields(decodeRegexAction(encodeRegexAction(raw)), raw))
        abort();

    const QStringList names{QString(), QStringLiteral("name"), QString(), QStringLiteral("x")};
    for (const int groups : {0, 3, 99}) {
        const TReplacementTemplate parsed =
            parseReplacementTemplate(text, groups, groups == 3 ? names : QStringList());
        for (const TReplacementPart& part : parsed.Parts) {
            if (part.Group > groups)
                abort();
        }
        if (parsed.ok() != parsed.Error.isEmpty() || (!parsed.ok() && !parsed.Parts.empty()))
            abort();
    }
    return 0;
}
