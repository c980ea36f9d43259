#include "ui/grid/dropped_files.h"

#include "platform/file_name.h"

#include <QMimeData>
#include <QUrl>

namespace zentavo::ui {

QStringList droppedLocalFiles(const QMimeData* data, QStringList* refused) {
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = platform::localFileOfUrl(url);
        if (platform::listEntryRefusal(path).isEmpty())
            files.append(path);
        else if (refused)
            refused->append(path);
    }
    return files;
}

} // namespace zentavo::ui
