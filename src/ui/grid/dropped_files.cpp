// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid/dropped_files.h"

#include "platform/file_name.h"

#include <QMimeData>
#include <QUrl>

namespace zentavo::ui {

// Collects the local file paths from dragged MIME data. Each URL that is a local file is converted
// by platform::localFileOfUrl and appended in order; all other URLs are skipped.
QStringList droppedLocalFiles(const QMimeData* data) {
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        files.append(platform::localFileOfUrl(url));
    }
    return files;
}

} // namespace zentavo::ui
