// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/help_topics.h"

#include <QFile>

namespace zentavo::ui {

QStringList helpTopics() {
    return {QStringLiteral("introduction"),     QStringLiteral("how-to"),
            QStringLiteral("renaming-actions"), QStringLiteral("expression-functions"),
            QStringLiteral("options"),          QStringLiteral("printing-files"),
            QStringLiteral("command-line")};
}

QString helpPagePath(const QString& topic) {
    // No check or escaping is done: "options" gives ":/help/options.html", and any other text is
    // pasted in the same way.
    return QStringLiteral(":/help/") + topic + QStringLiteral(".html");
}

bool helpPageExists(const QString& topic) {
    // An empty topic is rejected before the lookup, so the file ":/help/.html" is never asked for.
    return !topic.isEmpty() && QFile::exists(helpPagePath(topic));
}

} // namespace zentavo::ui
