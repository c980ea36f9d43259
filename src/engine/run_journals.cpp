// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run_journals.h"

#include "engine/run_journal.h"
#include "engine/run_journal_format.h"
#include "platform/journal_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace zentavo {

namespace {

// The pattern in runJournals and the name from runJournalName both use this suffix, so the listing
// finds exactly the names this code makes, plus any other file ending in it.
const QString kJournalSuffix = QStringLiteral(".journal");
constexpr int kProjectNameLength = 40;
// The bytes read from each end of a journal for its summary.
constexpr qint64 kSummaryBytes = 8192;

} // namespace

QString runJournalFolder() {
    return platform::userStateFolder() + QStringLiteral("/zentavo/runs");
}

// Names are sorted ascending and then walked backwards. Each name starts with yyyyMMdd-HHmmss-zzz,
// so the newest comes first: "20240102-…" is listed before "20240101-…".
QStringList runJournals(const QString& folder) {
    QStringList names = QDir(folder).entryList({QStringLiteral("*") + kJournalSuffix},
                                               QDir::Files | QDir::NoSymLinks, QDir::Name);
    QStringList paths;
    paths.reserve(names.size());
    for (auto it = names.crbegin(); it != names.crend(); ++it)
        paths << folder + QLatin1Char('/') + *it;
    return paths;
}

qint64 journalsMaxBytes() {
    bool ok = false;
    const qint64 megabytes = qEnvironmentVariable("ZENTAVO_JOURNALS_MAX_MB").toLongLong(&ok);
    // Any value that does not parse or is not positive falls back to the default. For example "0",
    // "-5" or "abc" all give 500 × 1024 × 1024 = 524288000 bytes.
    return (ok && megabytes > 0 ? megabytes : kJournalsMaxMegabytes) * 1024 * 1024;
}

void pruneRunJournals(const QString& folder, int kept, qint64 maxBytes) {
    const QStringList journals = runJournals(folder);
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime oldest = now.addDays(-kJournalDaysKept);
    const QDateTime protectedSince = now.addSecs(-3600 * kJournalHoursProtected);
    std::vector<QFileInfo> left;
    qint64 total = 0;
    for (qsizetype i = 0; i < journals.size(); ++i) {
        const QFileInfo info(journals[i]);
        // The list runs newest first, so i counts the journals newer than this one. With kept =
        // 100, index 100 onward goes whatever its state. A journal that cannot be removed is not
        // added to the total.
        if (i >= kept || info.lastModified() < oldest) {
            QFile::remove(journals[i]);
            continue;
        }
        left.push_back(info);
        total += info.size();
    }
    // Over the bound, the oldest go first; a run still going, or a young one that can still be
    // undone, is spared.
    for (auto it = left.crbegin(); it != left.crend() && total > maxBytes; ++it) {
        const QString state = summarizeRunJournal(it->filePath()).State;
        const bool undoable =
            state == u"done" || state == u"interrupted" || state == u"partly undone";
        // Refused, unreadable, untrusted and undone journals go at any age. Done, interrupted and
        // partly undone ones go only once older than protectedSince.
        if (state == u"in use" || (undoable && it->lastModified() >= protectedSince))
            continue;
        // The size is subtracted only on success, so a journal that stays still counts and the
        // loop moves on to an older one.
        if (QFile::remove(it->filePath()))
            total -= it->size();
    }
}

QString runJournalName(const QDateTime& start, const QString& projectFile, int attempt) {
    // completeBaseName drops only the last suffix. For example "My Project.v2.zen" becomes "My
    // Project.v2", and the loop below turns it into "My_Project_v2".
    QString project = QFileInfo(projectFile).completeBaseName().left(kProjectNameLength);
    for (QChar& c : project)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'_';
    if (project.isEmpty())
        project = QStringLiteral("untitled");
    QString name =
        start.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + QLatin1Char('_') + project;
    // Attempt 0 adds nothing and attempt 1 adds "-2". This gives a second name for the same
    // millisecond and project when the first is taken.
    if (attempt > 0)
        name += QLatin1Char('-') + QString::number(attempt + 1);
    return name + kJournalSuffix;
}

TRunSummary summarizeRunJournal(const QString& path) {
    TRunSummary summary;
    summary.State = QStringLiteral("unreadable");
    // The trust check comes before any read, so an untrusted journal is never parsed.
    summary.Problem = platform::journalTrustProblem(path);
    if (!summary.Problem.isEmpty()) {
        summary.State = QStringLiteral("not trusted");
        return summary;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return summary;
    summary.Size = file.size();
    QByteArray head = file.read(kSummaryBytes);
    const qsizetype headEnd = head.lastIndexOf('\n');
    // Cutting at the last newline keeps a line split by the 8 KB read out of the parse. With no
    // newline at all, lastIndexOf gives -1 and the head becomes empty.
    head.truncate(headEnd + 1);
    const TRunJournal journal = readRunJournal(head);
    // An empty journal is what a run refused before its first step left in older versions.
    if (file.size() == 0)
        summary.State = QStringLiteral("refused");
    if (!journal.Valid)
        return summary;
    // Any bytes beyond the head are taken as steps, even though only the head's lines were parsed.
    summary.HasSteps = !journal.Steps.empty() || file.size() > head.size();
    summary.Started = journal.Started;
    summary.Project = journal.Project;
    summary.FileCount = journal.FileCount;
    const qint64 size = file.size();
    QByteArray tail = head;
    if (size > kSummaryBytes && file.seek(size - kSummaryBytes)) {
        tail = file.read(kSummaryBytes);
        // The seek lands mid-line, so everything up to the first newline is dropped. When the file
        // fits in 8 KB, the head serves as the tail.
        tail.remove(0, tail.indexOf('\n') + 1);
    }
    bool ended = false, undone = false, partly = false;
    for (const QByteArray& line : tail.split('\n')) {
        const auto fields = journalFields(line);
        if (!fields || fields->isEmpty())
            continue;
        const QByteArrayView kind = fields->first();
        ended = ended || kind == "end";
        partly = partly || kind == "U" || kind == "partial";
        // A later undo may finish what a partial one left, and only the last word counts.
        if (kind == "undone" || kind == "partial")
            undone = kind == "undone";
    }
    // A journal held by its run or by an undo tells no final state yet.
    const bool busy = !undone && platform::isJournalBusy(path);
    // The order decides mixed journals. Held beats everything, and "partly undone" beats "done",
    // since an undo's lines follow the run's end line.
    summary.State = busy                ? QStringLiteral("in use")
                    : undone            ? QStringLiteral("undone")
                    : partly            ? QStringLiteral("partly undone")
                    : ended             ? QStringLiteral("done")
                    : !summary.HasSteps ? QStringLiteral("refused")
                                        : QStringLiteral("interrupted");
    return summary;
}

QString latestRunJournal(const QString& folder, QStringList* skipped) {
    // Journals come newest first, so the first trusted one with steps wins. Untrusted ones are
    // noted in skipped as the walk passes them, but only those newer than the one returned.
    for (const QString& journal : runJournals(folder)) {
        const TRunSummary run = summarizeRunJournal(journal);
        if (!run.Problem.isEmpty() && skipped)
            *skipped << QStringLiteral("'%1' is not followed: %2").arg(journal, run.Problem);
        if (run.HasSteps && run.Problem.isEmpty())
            return journal;
    }
    return QString();
}

} // namespace zentavo
