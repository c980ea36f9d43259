// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/list_problems.h"

#include "platform/file_name.h"

namespace zentavo {

// The report is the header sentences, a blank line, then up to maxLines detail lines. Refused
// names come before folder errors, and both share one budget. For example, 10 refused, 8 errors
// and maxLines 15 give all 10 names, 5 errors, then "... and 3 more."
QString listProblemsReport(const TListProblems& problems, int maxLines) {
    if (problems.IsEmpty())
        return QString();
    const qsizetype total = problems.Refused.size() + problems.Errors.size();
    QString report;
    if (!problems.Refused.isEmpty())
        report = QStringLiteral("%1 file(s) were left out.").arg(problems.Refused.size());
    if (!problems.Errors.isEmpty()) {
        if (!report.isEmpty())
            report += QLatin1Char(' ');
        report += QStringLiteral("%1 folder(s) could not be read to the end.")
                      .arg(problems.Errors.size());
    }
    // Together with the newline that starts each detail line, this leaves a blank line after the
    // header.
    report += QLatin1Char('\n');
    qsizetype shown = 0;
    for (const QString& path : problems.Refused) {
        // With maxLines 0 no detail line is shown, and only the count of the rest follows.
        if (shown == maxLines)
            break;
        report += QLatin1Char('\n') + platform::listEntryRefusal(path);
        ++shown;
    }
    for (const QString& error : problems.Errors) {
        if (shown == maxLines)
            break;
        report += QLatin1Char('\n') + error;
        ++shown;
    }
    if (shown < total)
        report += QStringLiteral("\n... and %1 more.").arg(total - shown);
    return report;
}

} // namespace zentavo
