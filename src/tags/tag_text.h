// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// Text helpers shared by the tag readers.
namespace zentavo {

// The text without leading and trailing characters of code 32 or less.
QString trimControlAndSpace(const QString& text);

// The bytes up to the first zero byte (all of them without one), decoded by the system code
// page rule (UTF-8 when valid, else Windows-1252) and trimmed as above. Never fails.
QString decodeFixedField(QByteArrayView bytes);

} // namespace zentavo
