// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup_step.h"

#include "cli/command_line.h"
#include "platform/file_name.h"
#include "platform/file_ops.h"
#include "platform/file_status.h"
#include "ui/main_window.h"
#include "ui/pages/run_pages.h"
#include "ui/services/user_prompts.h"
#include "ui/update_notifier.h"
#include "ui/window_free.h"

#include <QCoreApplication>

namespace zentavo::ui {

namespace {

// The first look waits this long: a folder scan that the window started with is under way by
// then if the folder tree has found its folder, and the step then waits for it to end.
constexpr int kFirstLookMs = 400;

// The translation context of this file's texts; lupdate finds them through it.
struct TStartupStep {
    Q_DECLARE_TR_FUNCTIONS(TStartupStep)
};

bool hasSwitches(const TCommandLine& line) {
    return !line.ProjectFile.isEmpty() || line.ClearFiles || line.Save || line.Execute ||
           !line.SaveAsFile.isEmpty() || !line.AddFiles.isEmpty();
}

// A file the window opens as a project rather than adds: its extension, or a project's first
// word, says so.
bool isProjectFile(const QString& path) {
    if (path.endsWith(QLatin1String(".zvp"), Qt::CaseInsensitive))
        return true;
    QByteArray head = platform::readFileStart(path, 64);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    return head.toLower().startsWith("object ");
}

// Paths are taken by their bytes, so that a file in a folder whose name is not UTF-8 is found.
QString absolute(const QString& name) {
    return platform::absoluteFilePath(name);
}

platform::FileKind kindOf(const QString& name) {
    return platform::fileStatus(name).kind;
}

void runSwitches(TForm1& form, const TCommandLine& line) {
    if (line.ProjectFile.isEmpty())
        return;
    if (kindOf(line.ProjectFile) == platform::FileKind::File &&
        !form.OpenProject(absolute(line.ProjectFile)))
        return;
    if (line.ClearFiles)
        form.ClearFiles();
    for (const QString& file : line.AddFiles)
        form.CheckAddFileToProject(-1, absolute(file));
    if (line.Save)
        form.Save();
    if (!line.SaveAsFile.isEmpty())
        form.SaveProject(absolute(line.SaveAsFile));
    if (line.Execute) {
        form.SetCurrentPage(piExecute);
        form.RunPages()->ExecuteProject(false);
    }
}

// Files and folders added as a drop on the source list adds them: appended, folders scanned,
// never a duplicate.
void dropOnSourceList(TForm1& form, const QStringList& names) {
    form.SetCurrentPage(piSelectFiles);
    QStringList files;
    for (const QString& name : names)
        files.append(absolute(name));
    form.DropFiles(files);
}

void runPlainArguments(TForm1& form, const QStringList& arguments) {
    IUserPrompts& prompts = form.Prompts();
    const QString joined = arguments.join(u' ');
    const platform::FileKind kind = kindOf(joined);
    const auto askFiles = [&] {
        return prompts.AskYesNo(
            TStartupStep::tr("Do you wish to add the files/folders to the project '%1'?")
                .arg(form.GetProjectName(false)));
    };
    if (kind == platform::FileKind::File && isProjectFile(joined)) {
        form.OpenProject(absolute(joined));
    } else if (kind == platform::FileKind::File) {
        if (askFiles())
            dropOnSourceList(form, {joined});
    } else if (kind == platform::FileKind::Folder) {
        if (prompts.AskYesNo(
                TStartupStep::tr("Do you wish to add the folder '%1' to the project '%2'?")
                    .arg(platform::visibleFileName(absolute(joined)), form.GetProjectName(false))))
            dropOnSourceList(form, {joined});
    } else if (platform::pathExists(arguments.constFirst())) {
        if (askFiles())
            dropOnSourceList(form, arguments);
    } else {
        prompts.ShowError(
            TStartupStep::tr("File '%1' does not exist.").arg(platform::visibleFileName(joined)));
    }
}

} // namespace

void RunStartupStep(TForm1& form, const TCommandLine& line) {
    if (!line.PlainArguments.isEmpty())
        runPlainArguments(form, line.PlainArguments);
    else if (hasSwitches(line))
        runSwitches(form, line);
    else
        TUpdateNotifier::Of(form).StartAutomaticCheck();
}

void ScheduleStartupStep(TForm1& form, const TCommandLine& line) {
    auto* step = new TWindowFreeStep(
        &form, [&form, line] { RunStartupStep(form, line); }, kFirstLookMs);
    step->setObjectName(QStringLiteral("StartupStepWait"));
}

} // namespace zentavo::ui
