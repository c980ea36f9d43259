// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Decoding and encoding of the texts the program reads and writes: byte-order marks, the
// "system code page" the program reads (UTF-8 when the bytes are valid UTF-8, else Windows-1252)
// and the Windows-1252 encoder that legacy formats need.
namespace zentavo::platform {

enum class TextEncoding {
    Ansi,    // no byte-order mark: UTF-8 when valid, else Windows-1252
    Utf8,    // EF BB BF
    Utf16LE, // FF FE
    Utf16BE, // FE FF
};

// The encoding announced by the byte-order mark at the start of the bytes, and the mark's length
// in bytes (0 and Ansi without a mark).
TextEncoding detectByteOrderMark(QByteArrayView bytes, int* markLength = nullptr);

// Decodes the bytes in the given encoding; a byte-order mark of that encoding at the start is
// skipped. Invalid sequences become U+FFFD (an odd last byte of UTF-16 included); never fails.
QString decodeText(QByteArrayView bytes, TextEncoding encoding);

// Decodes the bytes by their byte-order mark, or by the Ansi rule without one, and reports the
// encoding found. Never fails.
QString decodeTextAuto(QByteArrayView bytes, TextEncoding* detected = nullptr);

// The bytes of the text in the encoding, preceded by its byte-order mark when withMark is set
// (Ansi writes UTF-8 and has no mark).
QByteArray encodeText(QStringView text, TextEncoding encoding, bool withMark);

// Appends the text in UTF-8: the same bytes as QString::toUtf8, an unpaired surrogate included,
// without a temporary array for the usual text. Never fails.
void appendUtf8(QByteArray& out, QStringView text);

// Writes the text in UTF-8 at p, which has room for three bytes per code unit, up to its first
// surrogate (a pair or an unpaired half, which appendUtf8 follows Qt's rules for); advances p
// past what it wrote and returns the number of code units written.
qsizetype writeUtf8UpToSurrogate(char*& p, QStringView text);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or truncated
// sequences). The empty sequence is valid.
bool isValidUtf8(QByteArrayView bytes);

// The Ansi rule: UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252.
QString decodeAnsi(QByteArrayView bytes);

// Windows-1252 to text. Every byte maps to one character; the five bytes the code page leaves
// undefined map to the control character of the same value.
QString decodeWindows1252(QByteArrayView bytes);

// Text to Windows-1252, with the replacement byte for each character the code page lacks (a
// character outside the basic plane is replaced once).
QByteArray encodeWindows1252(QStringView text, char replacement = '?');

} // namespace zentavo::platform
