// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ape_tag.h"

#include "platform/text_codec.h"
#include "tags/byte_view.h"
#include "tags/tag_text.h"

#include <QLocale>

#include <stdexcept>

namespace zentavo {

namespace {

constexpr int kVersionOffset = 8;
constexpr int kTagSizeOffset = 12;
constexpr int kItemCountOffset = 16;
// Value length and item flags before each key.
constexpr int kItemHeaderSize = 8;

// Drops the bytes of an incomplete UTF-8 sequence at the end of a value cut short, so that a
// valid UTF-8 value is not taken for Windows-1252 just because the cut split a character.
QByteArrayView withoutCutCharacter(QByteArrayView bytes) {
    qsizetype lead = bytes.size() - 1;
    while (lead >= 0 && bytes.size() - lead <= 3 &&
           (static_cast<quint8>(bytes[lead]) & 0xC0) == 0x80) {
        --lead;
    }
    if (lead < 0 || static_cast<quint8>(bytes[lead]) < 0xC0) {
        return bytes;
    }
    const QByteArrayView head = bytes.first(lead);
    return platform::isValidUtf8(head) ? head : bytes;
}

} // namespace

QString decodeApeValue(QByteArrayView value) {
    const bool cut = value.size() > kApeValueKeptBytes;
    QByteArrayView kept = cut ? value.first(kApeValueKeptBytes) : value;
    if (cut && !platform::isValidUtf8(kept)) {
        kept = withoutCutCharacter(kept);
    }
    return trimControlAndSpace(platform::decodeAnsi(kept));
}

void TktApeTag::ResetData() {
    FFields.clear();
    FExists = false;
    FVersion = 0;
    FSize = 0;
}

bool TktApeTag::LoadFromFile(const QString& fileName) {
    ResetData();
    TagSource source;
    if (!source.openFile(fileName)) {
        throw std::runtime_error("cannot open the file for its APE tag");
    }
    return LoadFromStream(source);
}

bool TktApeTag::LoadFromStream(TagSource& tagStream) {
    ResetData();
    const qint64 fileSize = tagStream.size();
    if (fileSize <= kApeFooterSize) {
        return false;
    }
    const qint64 footerStart = fileSize - kApeFooterSize;
    const QByteArray footerBytes = tagStream.read(footerStart, kApeFooterSize);
    const ByteView footer(footerBytes);
    if (!footer.matchesAt(0, "APETAGEX")) {
        return false;
    }
    FExists = true;
    FVersion = static_cast<int>(footer.u32le(kVersionOffset));
    const quint32 tagSize = footer.u32le(kTagSizeOffset);
    FSize = static_cast<int>(tagSize);
    const quint32 itemCount = footer.u32le(kItemCountOffset);
    // The items lie between the start of the tag and the footer; a size that points before the
    // start of the file or into the footer leaves no items to read.
    if (tagSize <= quint32(kApeFooterSize) || qint64(tagSize) > fileSize) {
        return true;
    }
    const QByteArray itemBytes = tagStream.read(fileSize - tagSize, tagSize - kApeFooterSize);
    const ByteView items(itemBytes);
    qsizetype pos = 0;
    for (quint32 i = 0; i < itemCount && i < quint32(kApeMaxItems); ++i) {
        if (items.size() - pos < kItemHeaderSize) {
            break;
        }
        const quint32 valueLength = items.u32le(pos);
        const qsizetype keyStart = pos + kItemHeaderSize;
        const qsizetype keyEnd = items.indexOf('\0', keyStart);
        if (keyEnd < 0) {
            break;
        }
        const qsizetype valueStart = keyEnd + 1;
        const ByteView value = items.slice(valueStart, valueLength);
        TTagField field;
        field.Name = trimControlAndSpace(
            platform::decodeAnsi(items.slice(keyStart, keyEnd - keyStart).bytes()));
        field.Value = decodeApeValue(value.bytes()).toUtf8();
        FFields.append(std::move(field));
        if (qint64(valueLength) > items.size() - valueStart) {
            break; // the value runs past the items: nothing can follow it
        }
        pos = valueStart + valueLength;
    }
    return true;
}

QString TktApeTag::FieldValue(const QString& fieldName) const {
    const QLocale locale;
    const QString wanted = locale.toUpper(fieldName);
    for (const TTagField& field : FFields) {
        if (locale.toUpper(field.Name) == wanted) {
            return QString::fromUtf8(field.Value);
        }
    }
    return QString();
}

} // namespace zentavo
