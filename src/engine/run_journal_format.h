// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <initializer_list>
#include <optional>

// The lines of a run's undo journal. Each line is its fields separated by tabs and ends with a
// checksum of them and a line feed, so a line that was cut short, damaged or edited is known as
// such. Paths are kept as the file system's bytes with tabs, line breaks, other control bytes and
// the backslash escaped, so any name a folder can hold comes back exactly.
namespace zentavo {

inline constexpr QByteArrayView kJournalMagic = "zentavo-run-journal";
// Version 2 writes a step's target as its name alone when it lies in the source's folder;
// version 1 journals, whose targets are all full paths, are read as before. Version 3 keeps the
// identity of each copy with its mark, and an undo writes each step it is about to take back
// before it takes it.
inline constexpr int kJournalVersion = 3;
inline constexpr int kJournalOldestVersion = 1;

// The line of the fields: fields joined by tabs, the checksum and a line feed. Never fails.
QByteArray journalLine(const QList<QByteArray>& fields);
// Appends the line of the fields to out, building nothing on the side. Never fails.
void appendJournalLine(QByteArray& out, std::initializer_list<QByteArrayView> fields);
// The fields of one line, as views into it.
using TJournalFields = QVarLengthArray<QByteArrayView, 8>;
// The fields of one line without its line feed; nothing when the checksum does not match.
std::optional<TJournalFields> journalFields(QByteArrayView line);

// A path as a field; a path that names no file gives an empty field. Never fails.
QByteArray journalPathField(QStringView path);
// The same for a path already encoded (platform::encodeFileName).
QByteArray journalPathFieldOfBytes(const QByteArray& bytes);
// A step's target as a field: its name alone when it lies in the source's folder (the common
// case, which keeps journals of long paths short), else its full path. Never fails.
QByteArray journalTargetField(QStringView source, QStringView target);
// The same with the target already encoded (platform::encodeFileName of target).
QByteArray journalTargetFieldOfBytes(QStringView source, QStringView target,
                                     const QByteArray& targetBytes);
// The target of a step from its field: a name alone is taken in the source's folder. Nothing
// when the field cannot be read, is empty, or is a name alone that is "." or "..".
std::optional<QString> journalTarget(const QString& source, QByteArrayView field);
// The path of a field; nothing when the field holds an incomplete or unknown escape.
std::optional<QString> journalPath(QByteArrayView field);

} // namespace zentavo
