// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_rows.h"

#include "platform/file_status.h"
#include "platform/paths.h"

namespace zentavo {

namespace {

// Cancel is polled, and progress reported, once every 1024 rows. For example, with 3000 paths
// progress is called with 1024 and 2048, but never with 3000.
constexpr int kProgressStep = 1024;

// The row of the five texts, with the date taken empty.
QStringList fileRow(const QString& path, const QString& lastWrite, const QString& type,
                    const QString& size, const QString& created) {
    // Ties the row built here to kFileRowCells, so changing that constant without changing this
    // row fails to compile.
    static_assert(kFileRowCells == 6);
    return {path, lastWrite, type, size, created, QString()};
}

QStringList pathOnlyRow(const QString& path) {
    return fileRow(path, QString(), fileTypeText(path), QString(), QString());
}

} // namespace

QString fileTypeText(const QString& path) {
    const qsizetype dot = platform::extensionDot(path);
    return dot < 0 ? QString() : path.mid(dot + 1);
}

TFileRowReader::TFileRowReader() : m_times(platform::DateTimeTextFormatter::dateAndTime()) {}

QStringList TFileRowReader::Row(const QString& path) {
    // An unreadable path also yields Missing and so gets only its path and type.
    const platform::FileStatus status = platform::fileStatus(path);
    if (status.kind == platform::FileKind::Missing)
        return pathOnlyRow(path);
    return fileRow(path, m_times.text(status.lastWriteMs), fileTypeText(path),
                   QString::number(status.size), m_times.text(status.creationMs));
}

std::vector<QStringList> TFileRowReader::Rows(const QStringList& paths,
                                              const std::atomic_bool* cancel,
                                              const std::function<void(int done)>& progress) {
    std::vector<QStringList> rows;
    rows.reserve(size_t(paths.size()));
    bool cancelled = false;
    for (const QString& path : paths) {
        // The check also runs before the first row, when the size is 0. Once cancel is seen it
        // stays set, and every later path gets a path-only row, keeping one row per path.
        if (!cancelled && cancel && rows.size() % kProgressStep == 0)
            cancelled = cancel->load(std::memory_order_relaxed);
        rows.push_back(cancelled ? pathOnlyRow(path) : Row(path));
        if (progress && rows.size() % kProgressStep == 0)
            progress(int(rows.size()));
    }
    return rows;
}

} // namespace zentavo
