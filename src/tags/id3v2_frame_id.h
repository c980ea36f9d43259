// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>

namespace zentavo {

// A frame ID: four characters, or three and a zero byte for a version 2.2 ID without a
// version 2.3 counterpart.
using TFrameID = std::array<char, 4>;

// The frame ID of a text such as "TIT2" (at most four characters are taken).
TFrameID makeFrameId(QByteArrayView text);
// The ID as text (three or four characters).
QString frameIdText(const TFrameID& id);

// True when the first length bytes are all 'A'-'Z' or '0'-'9' (false when fewer bytes).
bool isValidFrameId(QByteArrayView bytes, int length);

// The version 2.3 ID of a version 2.2 ID ("TT2" gives "TIT2"); an ID without counterpart keeps
// its three characters. Takes the first three bytes.
TFrameID convertFrameId22(QByteArrayView id22);

} // namespace zentavo
