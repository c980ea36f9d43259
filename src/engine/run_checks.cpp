// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run_checks.h"

#include "engine/action_parameters.h"
#include "engine/regex_action.h"
#include "project/zentavo_project.h"

#include <QCoreApplication>

namespace zentavo {

namespace {

// The messages are shown in the window's language; the batch mode, which loads no translation,
// prints them in English.
struct RunChecks {
    // Gives tr() the translation context "RunChecks".
    Q_DECLARE_TR_FUNCTIONS(RunChecks)
};

} // namespace

// A schema that is not a plain number has its leading '#' signs removed and is read again, so
// "##5" starts at 5. The capacity counts every character of the trimmed schema, '#' included.
QString checkEnumerationSchema(const QString& schema, int actionNumber, qsizetype fileCount) {
    const QString trimmed = schema.trimmed();
    bool ok = false;
    qint64 start = trimmed.toLongLong(&ok);
    if (!ok) {
        QString digits = trimmed;
        while (digits.startsWith(QLatin1Char('#')))
            digits.remove(0, 1);
        start = digits.toLongLong(&ok);
    }
    if (!ok)
        return RunChecks::tr("Action %1: Invalid enumeration schema.").arg(actionNumber);
    // Past 18 digits the schema holds more numbers than any list can have files.
    if (trimmed.size() > 18)
        return QString();
    // At most 18 characters reach this point, so capacity is at most 10^18 and fits qint64.
    qint64 capacity = 1;
    for (qsizetype i = 0; i < trimmed.size(); ++i)
        capacity *= 10;
    // The numbers from start upward must reach fileCount: "#05" gives 1000 - 5 = 995, so 996 files
    // fail. "99" leaves room for one file only.
    if (capacity - start < fileCount)
        return RunChecks::tr("Action %1: Enumeration schema dimension does not correspond to the "
                             "number of files.\r\nPlease extend the schema dimension by adding "
                             "symbols to the left.")
            .arg(actionNumber);
    return QString();
}

// Only lines recognized as regular-expression actions are read in full. The first invalid one ends
// the scan, numbered from 1.
QString checkRegexActions(const QStringList& actions, bool isExtensionList) {
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (recognizeAction(actions[i], isExtensionList) != akRegexReplace)
            continue;
        const TActionParameters parameters = readActionParameters(actions[i], isExtensionList);
        const QString error = regexActionError(*parameters.Regex);
        if (error.isEmpty())
            continue;
        return isExtensionList ? RunChecks::tr("Extension action %1: %2.").arg(i + 1).arg(error)
                               : RunChecks::tr("Action %1: %2.").arg(i + 1).arg(error);
    }
    return QString();
}

// The checks run in the order given and stop at the first message.
QString checkProjectForRun(const TZentavoProject& project, bool useSourceLocation) {
    if (project.FileList().isEmpty())
        return RunChecks::tr("Please select files to rename or copy.");
    if (useSourceLocation && project.FilenameActionList().isEmpty() &&
        project.ExtensionActionList().isEmpty())
        return RunChecks::tr("The project settings do not allow to copy/rename files.\r\nPlease "
                             "select another target location or add action(s) to change file "
                             "name(s).");
    const QStringList& actions = project.FilenameActionList();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        // Schema actions are found by their upper-cased prefix, so the keyword's letter case does
        // not matter; only the file-name list is checked for schemas.
        if (!actions[i].toUpper().startsWith(QLatin1String("USE_NUMERIC_SCHEMA")))
            continue;
        const TActionParameters parameters = readActionParameters(actions[i], false);
        const QString message =
            checkEnumerationSchema(parameters.Schema, int(i + 1), project.FileList().size());
        if (!message.isEmpty())
            return message;
    }
    // The file-name list is checked before the extension list.
    if (const QString message = checkRegexActions(project.FilenameActionList(), false);
        !message.isEmpty())
        return message;
    return checkRegexActions(project.ExtensionActionList(), true);
}

} // namespace zentavo
