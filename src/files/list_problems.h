// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What a listing of files left out, for telling the user: names a file list cannot keep, and
// folders whose listing broke off on a read error.
namespace zentavo {

struct TListProblems {
    QStringList Refused; // full paths refused as list entries (see platform::listEntryRefusal)
    QStringList Errors;  // one message per folder that could not be read to its end

    bool IsEmpty() const { return Refused.isEmpty() && Errors.isEmpty(); }
    void Append(const QStringList& refused, const QStringList& errors) {
        Refused += refused;
        Errors += errors;
    }
};

// One message for the user: a sentence for each refused name and each folder error, at most
// maxLines of them, then how many more there were. Empty when there is nothing to tell.
QString listProblemsReport(const TListProblems& problems, int maxLines = 15);

} // namespace zentavo
