#include "files/text_file.h"

#include "platform/safe_write.h"

#include <QFile>

namespace zentavo {

bool readTextFile(const QString& fileName, QString& text,
                  std::optional<platform::TextEncoding> encoding, QString* errorMessage) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorMessage)
            *errorMessage = file.errorString();
        return false;
    }
    // Read in pieces up to the limit, so that files of unknown size (pipes, /proc) are bounded too.
    QByteArray bytes;
    constexpr qint64 kChunk = 1 << 20;
    for (;;) {
        const QByteArray chunk = file.read(kChunk);
        if (chunk.isEmpty())
            break;
        bytes += chunk;
        if (bytes.size() > kMaxTextFileSize) {
            if (errorMessage)
                *errorMessage =
                    QStringLiteral("File '%1' is too large to be read as text.").arg(fileName);
            return false;
        }
    }
    if (file.error() != QFileDevice::NoError) {
        if (errorMessage)
            *errorMessage = file.errorString();
        return false;
    }
    text = encoding ? platform::decodeText(bytes, *encoding) : platform::decodeTextAuto(bytes);
    return true;
}

bool writeTextFile(const QString& fileName, platform::TextEncoding encoding, const QString& text,
                   QString* errorMessage) {
    return platform::safeWriteFile(fileName, platform::encodeText(text, encoding, true),
                                   errorMessage);
}

} // namespace zentavo
