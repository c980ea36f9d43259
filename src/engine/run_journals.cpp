#include "engine/run_journals.h"

#include "platform/journal_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zentavo {

namespace {

const QString kJournalSuffix = QStringLiteral(".journal");
constexpr int kProjectNameLength = 40;

} // namespace

QString runJournalFolder() {
    return platform::userStateFolder() + QStringLiteral("/zentavo/runs");
}

QStringList runJournals(const QString& folder) {
    QStringList names = QDir(folder).entryList({QStringLiteral("*") + kJournalSuffix},
                                               QDir::Files | QDir::NoSymLinks, QDir::Name);
    QStringList paths;
    paths.reserve(names.size());
    for (auto it = names.crbegin(); it != names.crend(); ++it)
        paths << folder + QLatin1Char('/') + *it;
    return paths;
}

void pruneRunJournals(const QString& folder, int kept) {
    const QStringList journals = runJournals(folder);
    const QDateTime oldest = QDateTime::currentDateTime().addDays(-kJournalDaysKept);
    for (qsizetype i = 0; i < journals.size(); ++i) {
        if (i >= kept || QFileInfo(journals[i]).lastModified() < oldest)
            QFile::remove(journals[i]);
    }
}

QString runJournalName(const QDateTime& start, const QString& projectFile, int attempt) {
    QString project = QFileInfo(projectFile).completeBaseName().left(kProjectNameLength);
    for (QChar& c : project)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'_';
    if (project.isEmpty())
        project = QStringLiteral("untitled");
    QString name =
        start.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) + QLatin1Char('_') + project;
    if (attempt > 0)
        name += QLatin1Char('-') + QString::number(attempt + 1);
    return name + kJournalSuffix;
}

} // namespace zentavo
