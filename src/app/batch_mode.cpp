#include "app/batch_mode.h"

#include "engine/engine_error.h"
#include "engine/execution_run.h"
#include "engine/run_checks.h"
#include "engine/unattended_run.h"
#include "project/project_error.h"
#include "project/zentavo_project.h"

#include <QFileInfo>

#include <exception>
#include <vector>

namespace zentavo {

namespace {

// The dry run: the test run of the window, unattended, its preview rows as tab-separated lines.
int dryRun(TZentavoProject& project, QTextStream& out, QTextStream& err) {
    const QString failed = checkProjectForRun(project, project.TargetDir().trimmed().isEmpty());
    if (!failed.isEmpty()) {
        err << failed << Qt::endl;
        return kExitFailure;
    }
    std::vector<TPreviewRow> rows;
    TRunOptions options;
    options.Test = true;
    options.PreviewRows = &rows;
    RunLoop(project, options);
    out << "File no\tSource file name\tAction\tTarget file name\tError or warning\n";
    for (const TPreviewRow& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            QString cell = row[i];
            // A cell never breaks the row it stands in.
            cell.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
            out << cell << (i + 1 < row.size() ? "\t" : "\n");
        }
    }
    out.flush();
    return kExitSuccess;
}

int runEdited(const TCommandLine& line, TZentavoProject& project, QTextStream& out,
              QTextStream& err) {
    project.LoadFromFile(line.ProjectFile);
    if (line.ClearFiles)
        project.ClearFiles();
    if (!line.AddFile.isEmpty())
        project.AddFiles({QFileInfo(line.AddFile).absoluteFilePath()});
    if (line.Save)
        project.SaveToFile(project.FileName());
    if (!line.SaveAsFile.isEmpty())
        project.SaveToFile(line.SaveAsFile);
    if (line.Test)
        return dryRun(project, out, err);
    if (line.Execute && !UnattendedRun(project)) {
        err << QStringLiteral("The project '%1' could not be executed.").arg(line.ProjectFile);
        if (!project.LogFile().isEmpty())
            err << QStringLiteral(" See the log file '%1'.").arg(project.LogFile());
        err << Qt::endl;
        return kExitFailure;
    }
    return kExitSuccess;
}

} // namespace

int RunBatchMode(const TCommandLine& line, QTextStream& out, QTextStream& err) {
    if (line.ProjectFile.isEmpty() || !QFileInfo(line.ProjectFile).isFile()) {
        err << QStringLiteral("Project file '%1' does not exist.").arg(line.ProjectFile)
            << Qt::endl;
        return kExitProjectMissing;
    }
    TZentavoProject project;
    try {
        return runEdited(line, project, out, err);
    } catch (const ProjectError& e) {
        err << e.message() << Qt::endl;
    } catch (const EngineError& e) {
        err << e.message() << Qt::endl;
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << Qt::endl;
    }
    return kExitFailure;
}

} // namespace zentavo
