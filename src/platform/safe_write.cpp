// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/safe_write.h"

#include "platform/file_name.h"

#include <QSaveFile>

namespace zentavo::platform {

bool safeWriteFile(const QString& path, const QByteArray& bytes, QString* errorMessage) {
    if (const QString reason = unwritablePathReason(path); !reason.isEmpty()) {
        if (errorMessage)
            *errorMessage = reason;
        return false;
    }
    QSaveFile file(path);
    const bool ok =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!ok) {
        if (errorMessage)
            *errorMessage = file.errorString();
        file.cancelWriting();
    }
    return ok;
}

} // namespace zentavo::platform
