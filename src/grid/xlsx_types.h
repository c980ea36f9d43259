// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The records of the spreadsheet package writer and the tables its parts are written from.
namespace zentavo {

// Defaulted equality below compares every field, so styles, fills, borders and alignments can be
// told apart with ==; fonts have no such operator and cannot be compared that way.
enum TxlsxDataType { xdtNone, xdtText, xdtInlineText, xdtInt, xdtFloat, xdtBoolean, xdtDate };
enum TXlsxHorzAlignment { xhaLeft, xhaRight, xhaCenter };
enum TXlsxVertAlignment { xvaBottom, xvaTop, xvaCenter };
enum TXlsxCellBorderStyle {
    xcbsNone,
    xcbsThin,
    xcbsMedium,
    xcbsThick,
    xcbsDotted,
    xcbsDashed,
    xcbsDashDot,
    xcbsDashDotDot,
    xcbsDouble,
    xcbsHair,
    xcbsMediumDashDot,
    xcbsMediumDashDotDot,
    xcbsMediumDashed,
    xcbsSlantedDashDot,
};

// Colours are 0xRRGGBB; no value means "none" (system colours included).
using TXlsxColor = std::optional<quint32>;

struct TXlsxFontStyle {
    QString Name;
    int Size = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikeout = false;
    // An empty colour equals only another empty colour under optional's comparison, so "none" and
    // an explicit black (0x000000) are different values.
    TXlsxColor Color;
};

struct TXlsxFillStyle {
    TXlsxColor Color;
    friend bool operator==(const TXlsxFillStyle&, const TXlsxFillStyle&) = default;
};

struct TXlsxBorderStyle {
    TXlsxCellBorderStyle LeftStyle = xcbsNone;
    TXlsxCellBorderStyle RightStyle = xcbsNone;
    TXlsxCellBorderStyle TopStyle = xcbsNone;
    TXlsxCellBorderStyle BottomStyle = xcbsNone;
    TXlsxColor LeftColor;
    TXlsxColor RightColor;
    TXlsxColor TopColor;
    TXlsxColor BottomColor;
    // Memberwise: two borders with the same line styles but a different colour on any one side
    // compare unequal.
    friend bool operator==(const TXlsxBorderStyle&, const TXlsxBorderStyle&) = default;
};

struct TxlsxNumberStyle {
    int PredefinedID = 0; // 0: custom, by Mask
    QString Mask;
};

struct TXlsxCellAlignment {
    TXlsxHorzAlignment Horz = xhaLeft;
    TXlsxVertAlignment Vert = xvaBottom;
    int Rotation = 0;
    bool WrapText = false;
    friend bool operator==(const TXlsxCellAlignment&, const TXlsxCellAlignment&) = default;
};

// Refers to number formats, fonts, fills and borders only by int position, so changing the order
// of those package lists changes what an existing style selects; the alignment is held by value.
struct TXlsxStyle {
    int NumberFormatIndex = 0;
    int FontIndex = 0;
    int FillIndex = 0;
    int BorderIndex = 0;
    TXlsxCellAlignment Alignment;
    friend bool operator==(const TXlsxStyle&, const TXlsxStyle&) = default;
};

struct TXlsxSheet {
    QString Name;
    // A new sheet starts portrait with paper size 9 and margins of 0.5 on all four sides.
    int PaperSize = 9;
    bool IsLandscape = false;
    float LeftMargin = 0.5f;
    float RightMargin = 0.5f;
    float TopMargin = 0.5f;
    float BottomMargin = 0.5f;
};

// A run of columns from StartIndex to EndIndex sharing one width.
struct TXlsxColSetting {
    int StartIndex = 0;
    int EndIndex = 0;
    double Width = 0;
    double ActualMaxCharWidth = 0;
    bool CustomWidth = false;
};

// Everything the parts other than the sheets are written from.
struct TXlsxPackage {
    QString Creator;
    QString LastModifiedBy;
    QString Company;
    QString Application;
    QString AppVersion = QStringLiteral("1.0");
    QString TargetFolder; // with a trailing delimiter
    QDateTime Created;
    QDateTime Modified;
    QList<TXlsxSheet> Sheets;
    QList<TXlsxFontStyle> Fonts;
    QList<TXlsxFillStyle> Fills;
    QList<TXlsxBorderStyle> Borders;
    QStringList NumberFormats; // custom masks; the first has id 164
    QList<TXlsxStyle> Styles;
    // SharedStrings holds the texts in order; SharedStringIndex maps a text to an int, and
    // SharedStringReferences is a separate 64-bit count, so it can exceed the number of distinct
    // texts.
    bool UseSharedStrings = false;
    QStringList SharedStrings;
    QHash<QString, int> SharedStringIndex;
    qint64 SharedStringReferences = 0;
};

} // namespace zentavo
