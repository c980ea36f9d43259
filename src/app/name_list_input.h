// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QStringList>

// The list of file names that "--files-from=" reads: names separated by zero bytes, as
// "find -print0" and "xargs -0" use them, since a zero byte is the one byte no name can hold.
namespace zentavo {

// The names of the list, in order, each decoded as a file name (bytes that are not UTF-8 kept,
// see platform::decodeFileName). Empty entries (two zero bytes in a row, a final zero byte) are
// skipped; line breaks and every other byte belong to the names. Never fails.
QStringList namesOfZeroSeparatedList(QByteArrayView bytes);

} // namespace zentavo
