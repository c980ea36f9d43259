// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/xlsx_namespaces.h"
#include "grid/xlsx_parts.h"
#include "grid/xlsx_xml_writer.h"

// xl/styles.xml
namespace zentavo::xlsx {

namespace {

QString count(qsizetype n) {
    return QString::number(n);
}

// The table is indexed directly by the enum's value, so the names must stay in the order of
// TXlsxCellBorderStyle.
QString borderStyleName(TXlsxCellBorderStyle style) {
    static const char* const names[] = {
        "none",         "thin",        "medium", "thick", "dotted",        "dashed",
        "dashDot",      "dashDotDot",  "double", "hair",  "mediumDashDot", "mediumDashDotDot",
        "mediumDashed", "slantDashDot"};
    return QLatin1String(names[style]);
}

QString colorElement(const TXlsxColor& color) {
    // No colour and a colour of 0 both write no element, leaving that colour unset.
    if (!color || *color == 0)
        return {};
    return u"<color rgb=\"" + colorText(*color) + u"\"/>";
}

void numberFormats(TXlsxXmlWriter& out, const QStringList& masks) {
    if (masks.isEmpty())
        return;
    out.raw(QString(u"<numFmts count=\"" + count(masks.size()) + u"\">"));
    for (qsizetype i = 0; i < masks.size(); ++i) {
        // Custom formats take ids from 164 upward, one per mask in list order: the third mask is
        // 166.
        out.raw(QString(u"<numFmt numFmtId=\"" + count(164 + i) + u"\" formatCode=\""));
        // The mask is an attribute value, so it is escaped through text().
        out.text(masks[i]).raw(u"\"/>");
    }
    out.raw(u"</numFmts>");
}

void fonts(TXlsxXmlWriter& out, const QList<TXlsxFontStyle>& list) {
    // Index 0 is a fixed default font, so the count is one more than the list, and a style's font
    // index n refers to the list entry at position n - 1.
    out.raw(QString(u"<fonts count=\"" + count(list.size() + 1) + u"\">"));
    out.raw(u"<font><sz val=\"11\"/><color rgb=\"00000000\"/><name val=\"Arial\"/>"
            u"<family val=\"2\"/><charset val=\"204\"/><scheme val=\"minor\"/></font>");
    for (const TXlsxFontStyle& font : list) {
        // Elements appear only for properties that are set; an empty name or a size of 0 or less
        // leaves them out.
        out.raw(u"<font>").raw(colorElement(font.Color));
        if (!font.Name.isEmpty())
            out.raw(u"<name val=\"").text(font.Name).raw(u"\"/>");
        if (font.Size > 0)
            out.raw(QString(u"<sz val=\"" + count(font.Size) + u"\"/>"));
        if (font.Bold)
            out.raw(u"<b/>");
        if (font.Italic)
            out.raw(u"<i/>");
        if (font.Underline)
            out.raw(u"<u/>");
        if (font.Strikeout)
            out.raw(u"<s/>");
        out.raw(u"</font>");
    }
    out.raw(u"</fonts>");
}

void fills(TXlsxXmlWriter& out, const QList<TXlsxFillStyle>& list) {
    // The first two fills are reserved (none and gray125), so the list entry at position 0 has
    // fill index 2, and the count is the list size plus 2.
    out.raw(QString(u"<fills count=\"" + count(list.size() + 2) + u"\">"));
    out.raw(u"<fill><patternFill patternType=\"none\"/></fill>"
            u"<fill><patternFill patternType=\"gray125\"/></fill>");
    for (const TXlsxFillStyle& fill : list) {
        // Foreground and background both get the colour; a missing colour is written as
        // "FF000000".
        const QString color = colorText(fill.Color.value_or(0));
        out.raw(QString(u"<fill><patternFill patternType=\"solid\"><fgColor rgb=\"" + color +
                        u"\"/><bgColor rgb=\"" + color + u"\"/></patternFill></fill>"));
    }
    out.raw(u"</fills>");
}

void borderSide(TXlsxXmlWriter& out, QStringView side, TXlsxCellBorderStyle style,
                const TXlsxColor& color) {
    // A side with no style is left out completely, colour included.
    if (style == xcbsNone)
        return;
    out.raw(QString(u'<' + side + u" style=\"" + borderStyleName(style) + u"\">" +
                    colorElement(color) + u"</" + side + u'>'));
}

void borders(TXlsxXmlWriter& out, const QList<TXlsxBorderStyle>& list) {
    out.raw(QString(u"<borders count=\"" + count(list.size() + 1) + u"\">"));
    // Index 0 is the empty border, so list entries start at index 1.
    out.raw(u"<border><left/><right/><top/><bottom/><diagonal/></border>");
    for (const TXlsxBorderStyle& border : list) {
        out.raw(u"<border>");
        borderSide(out, u"left", border.LeftStyle, border.LeftColor);
        borderSide(out, u"right", border.RightStyle, border.RightColor);
        borderSide(out, u"top", border.TopStyle, border.TopColor);
        borderSide(out, u"bottom", border.BottomStyle, border.BottomColor);
        out.raw(u"</border>");
    }
    out.raw(u"</borders>");
}

bool alignmentCounts(const TXlsxStyle& style) {
    // True when the horizontal alignment differs from left for a style without a number format or
    // from right for one with, when the vertical alignment is not bottom, or when text wraps;
    // rotation alone does not count. Every style the export builds is vertically centred, so for
    // those it is always true.
    const bool numberFormat = style.NumberFormatIndex > 0;
    const TXlsxCellAlignment& a = style.Alignment;
    return (a.Horz != xhaLeft && !numberFormat) || (a.Horz != xhaRight && numberFormat) ||
           a.Vert != xvaBottom || a.WrapText;
}

QString alignmentElement(const TXlsxCellAlignment& a) {
    // Both tables are indexed by enum values and must keep the enums' order.
    static const char* const horizontal[] = {"left", "right", "center"};
    static const char* const vertical[] = {"bottom", "top", "center"};
    QString element = u"<alignment horizontal=\"" + QLatin1String(horizontal[a.Horz]) +
                      u"\" vertical=\"" + QLatin1String(vertical[a.Vert]) + u'"';
    if (a.Rotation > 0)
        element += u" textRotation=\"" + count(a.Rotation) + u'"';
    if (a.WrapText)
        element += QLatin1String(" wrapText=\"1\"");
    return element + u"/>";
}

void cellFormats(TXlsxXmlWriter& out, const QList<TXlsxStyle>& list) {
    // There is a single base cell style, and every cell format refers to it through xfId 0.
    out.raw(u"<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
            u"borderId=\"0\"/></cellStyleXfs>");
    out.raw(QString(u"<cellXfs count=\"" + count(list.size() + 1) + u"\">"));
    // Index 0 is the default format, so the list's formats are numbered from 1.
    out.raw(u"<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>");
    for (const TXlsxStyle& style : list) {
        QString xf = u"<xf numFmtId=\"" + count(style.NumberFormatIndex) + u"\" fontId=\"" +
                     count(style.FontIndex) + u"\" fillId=\"" + count(style.FillIndex) +
                     u"\" borderId=\"" + count(style.BorderIndex) + u"\" xfId=\"0\"";
        // Each apply flag is set only when its index points past entry 0.
        if (style.FontIndex > 0)
            xf += QLatin1String(" applyFont=\"1\"");
        if (style.FillIndex > 0)
            xf += QLatin1String(" applyFill=\"1\"");
        if (style.BorderIndex > 0)
            xf += QLatin1String(" applyBorder=\"1\"");
        if (style.NumberFormatIndex > 0)
            xf += QLatin1String(" applyNumberFormat=\"1\"");
        if (alignmentCounts(style))
            xf += QLatin1String(" applyAlignment=\"1\">") + alignmentElement(style.Alignment) +
                  QLatin1String("</xf>");
        else
            xf += QLatin1String("/>");
        out.raw(xf);
    }
    out.raw(u"</cellXfs>");
}

} // namespace

void writeStylesPart(const QString& path, const TXlsxPackage& package) {
    TXlsxXmlWriter out(path);
    out.raw(QString(u"<styleSheet xmlns=\"" + QStringView(kMainNs) + u"\" xmlns:mc=\"" +
                    QStringView(kMarkupCompatibilityNs) +
                    u"\" mc:Ignorable=\"x14ac\" xmlns:x14ac=\"" + QStringView(kX14acNs) + u"\">"));
    // The children follow the sequence the styleSheet schema fixes: number formats, fonts, fills,
    // borders, then cell formats.
    numberFormats(out, package.NumberFormats);
    fonts(out, package.Fonts);
    fills(out, package.Fills);
    borders(out, package.Borders);
    cellFormats(out, package.Styles);
    out.raw(u"</styleSheet>");
    out.close();
}

} // namespace zentavo::xlsx
