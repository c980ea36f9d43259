// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// How an action line is shown in the two columns "Type" and "Parameters" of the action grids.
namespace zentavo {

struct TActionColumns {
    QString Type;
    QString Parameters;
};

// Splits at the first ":"; a line without one goes wholly into Type. Never fails.
TActionColumns splitActionColumns(QStringView line);
// Type, ":" and Parameters, or Type alone when Parameters is empty. Never fails.
QString joinActionColumns(const TActionColumns& columns);

} // namespace zentavo
