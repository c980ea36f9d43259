// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextStream>

// The batch-mode jobs on the journals of the user's runs: listing them and undoing one.
namespace zentavo {

// --runs: one tab-separated line per journal, newest first. Returns the exit code.
int ListRuns(QTextStream& out, QTextStream& err);
// --undo (given empty: the user's last run that did something; a failure when that run is
// already undone) and --undo=JOURNAL. Returns the exit code.
int UndoRun(const QString& given, QTextStream& err);

} // namespace zentavo
