#pragma once

#include <QString>

// The checks a project must pass before a run touches anything.
namespace zentavo {

class TZentavoProject;

// The message of the first failing check among: no files, nothing to do (the source location as
// target and no actions), and the enumeration schemas of the file-name actions; empty when all
// pass. Never throws.
QString checkProjectForRun(const TZentavoProject& project, bool useSourceLocation);

// The schema check of one "USE_NUMERIC_SCHEMA" action numbered from 1 for a list of fileCount
// files: the message, or empty when the schema fits. Never throws.
QString checkEnumerationSchema(const QString& schema, int actionNumber, qsizetype fileCount);

} // namespace zentavo
