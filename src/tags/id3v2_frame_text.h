// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// Decoding of the frame kinds the tag properties read: text frames (T***), comments (COMM)
// and user URLs (WXXX), in the four ID3v2 text encodings. All accept any bytes and never fail;
// missing parts give empty texts.
namespace zentavo {

// Text encodings announced by the first byte of a frame.
inline constexpr quint8 kId3EncodingLatin1 = 0; // decoded by the system code page rule
inline constexpr quint8 kId3EncodingUtf16 = 1;  // with a byte-order mark
inline constexpr quint8 kId3EncodingUtf16BE = 2;
inline constexpr quint8 kId3EncodingUtf8 = 3;

// The text of a text frame; several values (separated by zero characters) are joined with
// CR LF. A first byte above 3 means the frame has no encoding byte.
QString decodeTextFrame(QByteArrayView data);

struct TCommentFrame {
    QByteArray Language;
    QString Description;
    QString Text;
};
// The language, description and text of a COMM frame.
TCommentFrame decodeCommentFrame(QByteArrayView data);

struct TUserUrlFrame {
    QString Description;
    QString URL;
};
// The description and URL of a WXXX frame.
TUserUrlFrame decodeUserUrlFrame(QByteArrayView data);

} // namespace zentavo
