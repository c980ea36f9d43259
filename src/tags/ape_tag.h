// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/tag_source.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace zentavo {

// Size of the APE footer that ends the file.
inline constexpr int kApeFooterSize = 32;
// Bytes of an item's value that are kept; the rest is skipped.
inline constexpr int kApeValueKeptBytes = 250;
// Items read at most, whatever the footer declares.
inline constexpr int kApeMaxItems = 4096;

// One APE item: its key and the first bytes of its value as UTF-8.
struct TTagField {
    QString Name;
    QByteArray Value;
};

// An APE tag (versions 1000 and 2000) whose footer ends the file.
class TktApeTag {
public:
    const QList<TTagField>& Fields() const { return FFields; }
    bool Exists() const { return FExists; }
    int Version() const { return FVersion; }
    int Size() const { return FSize; }

    // Empties the items and resets the footer values.
    void ResetData();
    // Reads the tag of a file; true when the footer was found. Throws std::runtime_error when
    // the file cannot be opened.
    bool LoadFromFile(const QString& fileName);
    // Reads the tag of the source; true when the footer was found. Damaged items end the item
    // list (the items before them stay). Never throws.
    bool LoadFromStream(TagSource& tagStream);
    // The value of the first item whose key equals the name ignoring case, or the empty text.
    QString FieldValue(const QString& fieldName) const;

private:
    QList<TTagField> FFields;
    bool FExists = false;
    int FVersion = 0;
    int FSize = 0;
};

// The kept part of an item's value as text: its first 250 bytes (cut at a character boundary
// when the value is UTF-8), decoded by the system code page rule and trimmed. Never fails.
QString decodeApeValue(QByteArrayView value);

} // namespace zentavo
