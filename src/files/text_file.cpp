// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/text_file.h"

#include "platform/file_ops.h"
#include "platform/safe_write.h"

namespace zentavo {

bool readTextFile(const QString& fileName, QString& text,
                  std::optional<platform::TextEncoding> encoding, QString* errorMessage) {
    QByteArray bytes;
    // The whole file is read up to kMaxTextFileSize. errorMessage is passed through, so the
    // reader's own reason reaches the caller for failures other than size.
    switch (platform::readWholeFile(fileName, kMaxTextFileSize, bytes, errorMessage, true)) {
    case platform::FileReadResult::Done:
        break;
    // For a file that is too large, the message set here takes the place of whatever the reader
    // wrote.
    case platform::FileReadResult::TooLarge:
        if (errorMessage)
            *errorMessage =
                QStringLiteral("File '%1' is too large to be read as text.").arg(fileName);
        return false;
    // Every other failure returns false and leaves text as it was.
    default:
        return false;
    }
    text = encoding ? platform::decodeText(bytes, *encoding) : platform::decodeTextAuto(bytes);
    return true;
}

bool writeTextFile(const QString& fileName, platform::TextEncoding encoding, const QString& text,
                   QString* errorMessage) {
    // The text is encoded in memory first. safeWriteFile then replaces the file with the finished
    // bytes.
    return platform::safeWriteFile(fileName, platform::encodeText(text, encoding, true),
                                   errorMessage);
}

} // namespace zentavo
