// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Taking back what the last real run did to the disk: renamed files go back, copies are
// deleted, created folders are removed.
namespace zentavo {

class TZentavoProject;

struct TUndoExecutionResult {
    int UndoneCount = 0; // file records undone by this call
    QString Error;       // empty on success
};

// Undoes the file records from the last to the first, then removes the created folders from the
// last to the first. Each record is removed once undone, so a new attempt after a failure goes
// on where this one stopped. A copy whose source no longer exists is moved back, never deleted.
// Stops at the first failure with its message; never throws.
TUndoExecutionResult UndoExecution(TZentavoProject& project);

} // namespace zentavo
