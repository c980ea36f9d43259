// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/markup_escape.h"

namespace zentavo {

// A single pass where each character takes the first entity listed for it; inserted entity text is
// never scanned again, so "&lt;" is not escaped twice.
QString replaceEntities(QStringView text, std::span<const TMarkupEntity> entities) {
    QString result;
    result.reserve(text.size());
    for (QChar ch : text) {
        bool replaced = false;
        for (const TMarkupEntity& entity : entities) {
            if (ch.unicode() == entity.Char) {
                result += entity.Entity;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            result += ch;
    }
    return result;
}

} // namespace zentavo
