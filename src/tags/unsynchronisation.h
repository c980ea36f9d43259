// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace zentavo {

// Undoes ID3v2 unsynchronisation: every byte 0x00 that follows a byte 0xFF is removed. Any
// bytes are accepted; the result is never longer than the input.
QByteArray removeUnsynchronisation(QByteArrayView bytes);

} // namespace zentavo
