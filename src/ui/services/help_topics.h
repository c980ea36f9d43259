// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The help pages shipped inside the program, one HTML page per topic name ("introduction",
// "how-to", ...), compiled in as resources under ":/help/".
namespace zentavo::ui {

// The topics the program opens help on: the contents page first.
QStringList helpTopics();

// The resource path of a topic's page: ":/help/<topic>.html". Any text is accepted; a name that
// is no topic gives the path of a page that does not exist.
QString helpPagePath(const QString& topic);

// Whether the topic's page is in the program's resources; false for an empty or unknown name.
bool helpPageExists(const QString& topic);

} // namespace zentavo::ui
