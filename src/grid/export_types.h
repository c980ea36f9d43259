// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/export_table.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

// The enumerations and records the export library shares with its writers and callers.
namespace zentavo {

enum TExportMode {
    emCreate,
    emReplace,
    emCreateInsert,
    emReplaceInsert,
    emEmptyInsert,
};

enum TExportLevel {
    elCalcPreparation,
    elHeader,
    elTitle,
    elRow,
    elCell,
    elFooter,
};

enum TErrorHandlingType { ehtCancel, ehtCancelCritical, ehtIgnore, ehtSkipFile, ehtPrompt };

enum TExportAlignment { taLeftJustify, taRightJustify, taCenter };

struct TExportResult {
    bool SkipFile = false;
    bool Cancel = false;
    bool DropTargetAll = false;
    bool EmptyTargetAll = false;
    bool Fail = false;
    quint32 ErrRow = 0;
    QString ErrorMessage;
};

// A font as the writers describe it; colours are 0xRRGGBB.
struct TExportFont {
    QString Name;
    int Size = 0; // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    quint32 Color = 0;

    friend bool operator==(const TExportFont&, const TExportFont&) = default;
};

// The font a window's menus use when the window has not told the export its own.
TExportFont defaultMenuFont();

struct TFieldMapping {
    QString SourceField;
    TFieldType SourceType = ftString;
    QString TargetName;
    int FieldIndex = -1;
};

// What a writer is given for one cell.
struct TExportCellParams {
    QString Text;
    TFieldType DataType = ftString;
    QVariant Value;
    TExportFont Font;
    quint32 BackgroundColor = 0xFFFFFF;
    TExportAlignment Alignment = taLeftJustify;
    bool IsNull = true;
};

} // namespace zentavo
