// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/expression_lexer.h"

#include "ui/dialogs/scintilla.h"

#include <QFontDatabase>

namespace zentavo::ui {

TSynKTZScriptSyn::TSynKTZScriptSyn(QObject* parent) : QsciLexerCustom(parent) {}

// The new set replaces the old one. When the lexer is already attached to an editor, recolor
// restyles the existing text so it shows the new keywords; before that they are only stored.
void TSynKTZScriptSyn::SetKeywords(const QString& commaText) {
    m_keywords = highlightKeywords(commaText);
    if (editor())
        editor()->recolor();
}

// The system's fixed-pitch font at 10 points. defaultFont starts from it for every style, so all
// styles keep the same character width.
QFont TSynKTZScriptSyn::EditorFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(10);
    return font;
}

const char* TSynKTZScriptSyn::language() const {
    return "Expression";
}

// Style numbers other than the five listed get an empty description, which QScintilla reads as a
// style the lexer does not use.
QString TSynKTZScriptSyn::description(int style) const {
    switch (style) {
    case hsDefault:
        return tr("Default");
    case hsKeyword:
        return tr("Keyword");
    case hsComment:
        return tr("Comment");
    case hsNumber:
        return tr("Number");
    case hsString:
        return tr("String");
    default:
        return QString();
    }
}

// Keywords share the black of the default style and stand out only through the bold that
// defaultFont gives them.
QColor TSynKTZScriptSyn::defaultColor(int style) const {
    switch (style) {
    case hsComment:
        return QColor(0, 0, 255);
    case hsNumber:
        return QColor(0, 128, 0);
    case hsString:
        return QColor(128, 0, 0);
    default:
        return QColor(0, 0, 0);
    }
}

QFont TSynKTZScriptSyn::defaultFont(int style) const {
    QFont font = EditorFont();
    font.setBold(style == hsKeyword || style == hsNumber);
    return font;
}

void TSynKTZScriptSyn::styleText(int, int) {
    // Expressions are short: the whole text is styled anew, so a comment or string opened or
    // closed anywhere is always seen. Scintilla counts in UTF-8 bytes, the runs in UTF-16 units.
    QsciScintilla* editor = this->editor();
    if (!editor)
        return;
    const QString text = editor->text();
    const std::vector<THighlightRun> runs = highlightRuns(text, m_keywords);
    startStyling(0);
    for (const THighlightRun& run : runs) {
        // Each run is converted to its UTF-8 length: "é" is one UTF-16 unit but two bytes.
        // setStyling continues from where the previous run ended, so the runs have to follow one
        // another from offset 0 without gaps, or later styles would shift.
        const int bytes = int(QStringView(text).sliced(run.Start, run.Length).toUtf8().size());
        setStyling(bytes, run.Style);
    }
}

} // namespace zentavo::ui
