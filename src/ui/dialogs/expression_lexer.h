// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/expression_highlight.h"

#include "ui/dialogs/scintilla.h"

#include <QFont>
#include <QSet>

// The highlighter of the expression builder's editor: keywords without regard to case, comments
// in blue, numbers in bold green, strings in maroon, all in a monospaced font.
namespace zentavo::ui {

class TSynKTZScriptSyn : public QsciLexerCustom {
    Q_OBJECT

public:
    explicit TSynKTZScriptSyn(QObject* parent = nullptr);

    // Sets the keywords from a comma-separated text.
    void SetKeywords(const QString& commaText);
    // The monospaced font every style is drawn in.
    static QFont EditorFont();

    const char* language() const override;
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;
    void styleText(int start, int end) override;

private:
    QSet<QString> m_keywords;
};

} // namespace zentavo::ui
