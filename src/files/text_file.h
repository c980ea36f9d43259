// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/text_codec.h"

#include <QString>

#include <optional>

// Whole text files read by their byte-order mark and written in a chosen encoding.
namespace zentavo {

// Text files larger than this are refused rather than read into memory.
inline constexpr qint64 kMaxTextFileSize = 256 * 1024 * 1024;

// Reads the whole file into text, decoded with the given encoding or, without one, by its
// byte-order mark (UTF-8 when valid, else Windows-1252, without a mark); the mark is skipped.
// A file that cannot be read or is too large gives false and the reason in errorMessage.
bool readTextFile(const QString& fileName, QString& text,
                  std::optional<platform::TextEncoding> encoding = std::nullopt,
                  QString* errorMessage = nullptr);

// Replaces (or creates) the file with the text in the encoding, preceded by the encoding's
// byte-order mark (none for Ansi). On failure the old file stays as it was and false is returned
// with the reason in errorMessage.
bool writeTextFile(const QString& fileName, platform::TextEncoding encoding, const QString& text,
                   QString* errorMessage = nullptr);

} // namespace zentavo
