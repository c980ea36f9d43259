// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

namespace zentavo {

// A growable array of rows of strings; the folder scanner's result (six strings per entry).
using TStringMatrix = QList<QStringList>;

} // namespace zentavo
