// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// The file variables an expression may hold, and how their values are put into its text.
namespace zentavo {

inline constexpr QLatin1StringView kVarFileNo("<FILENO>");
inline constexpr QLatin1StringView kVarFilePath("<FILE_PATH>");
inline constexpr QLatin1StringView kVarInitialName("<INITIAL_NAME>");
inline constexpr QLatin1StringView kVarCurrentName("<CURRENT_NAME>");
inline constexpr QLatin1StringView kVarFolderFileNo("<FOLDER_FILENO>");
inline constexpr QLatin1StringView kVarFolderFileCount("<FOLDER_FILECOUNT>");
inline constexpr QLatin1StringView kVarFolderName("<FOLDER_NAME>");

// Whether the text may hold one of the folder variables, which need the whole file list read.
inline bool mentionsFolderVariables(QStringView text) {
    return text.contains(QLatin1StringView("<FOLDER_"), Qt::CaseInsensitive);
}

// A value as a string literal of the expression language: in apostrophes, each apostrophe
// doubled ("Bob's" gives "'Bob''s'"). Never fails.
QString quoteValue(QStringView value);

// The offset of the first occurrence of the variable (letter case ignored) at or after from; -1
// when there is none or from lies past the end.
qsizetype findVariable(QStringView text, QLatin1StringView variable, qsizetype from);

// Every occurrence of the variable (letter case ignored) replaced by the value, scanning left to
// right without searching the inserted text again. Never fails.
QString replaceVariable(QStringView text, QLatin1StringView variable, QStringView value);

} // namespace zentavo
