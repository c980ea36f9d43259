// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The checks a project must pass before a run touches anything.
namespace zentavo {

class TZentavoProject;

// The message of the first failing check among: no files, nothing to do (the source location as
// target and no actions), the enumeration schemas of the file-name actions, and the patterns
// and replacements of the regular-expression actions of both lists; empty when all pass. Never
// throws.
QString checkProjectForRun(const TZentavoProject& project, bool useSourceLocation);

// The first regular-expression action of a list whose pattern or replacement is invalid:
// "Action 2: Invalid regular expression: ..." ("Extension action 2: ..." for the extension list);
// empty when all are valid. Never throws.
QString checkRegexActions(const QStringList& actions, bool isExtensionList);

// The schema check of one "USE_NUMERIC_SCHEMA" action numbered from 1 for a list of fileCount
// files: the message, or empty when the schema fits. Never throws.
QString checkEnumerationSchema(const QString& schema, int actionNumber, qsizetype fileCount);

} // namespace zentavo
