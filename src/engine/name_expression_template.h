// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/script_token.h"
#include "engine/name_expression.h"

#include <QString>

#include <vector>

// An expression read once for a whole file list. The file variables are substituted as text
// before the calculator parses, but where each of them stands as a literal of its own, a file's
// values only change those literals: the formula is parsed once, and each file puts its values
// into the postfix form and evaluates it. The metadata variables of photos and other media are
// served so too (the date taken is a number inside add_date_time(..., 0)).
namespace zentavo {

class TNameExpressionTemplate {
public:
    // Reads the expression. Never fails: an expression this form cannot serve exactly (one that
    // reads tags, calls metadata() or embeds formulas, a variable inside a string literal or
    // comment or after a sign, a text that does not parse) is evaluated from its text for every
    // file.
    explicit TNameExpressionTemplate(const QString& expression);

    // EvaluateNameExpression of the input with this expression in place of input.Expression:
    // the same value or the same EngineError. Values that could change how the text parses
    // (line breaks, "<", "kte_expr", a file number that is not all digits, an overlong formula),
    // and a metadata variable the file lacks, take the text path.
    QString Evaluate(const TNameExpressionInput& input, TFileTagCache* tagCache = nullptr) const;

    const QString& Expression() const { return m_expression; }
    // Whether files can skip parsing the text.
    bool IsPrepared() const { return m_prepared; }
    // Whether the text may hold a folder variable (read once, not for every file).
    bool NamesFolders() const { return m_namesFolders; }

    enum class TVariable : quint8 {
        FileNumber,
        FilePath,
        InitialValue,
        CurrentValue,
        FolderFileNumber,
        FolderFileCount,
        FolderName,
        // A metadata variable; the slot names its field.
        Media,
    };

private:
    struct Slot {
        TVariable variable;
        qsizetype postfixIndex;
        int field; // the metadata field of a Media slot
    };

    QString evaluateText(const TNameExpressionInput& input, TFileTagCache* tagCache) const;

    QString m_expression;
    bool m_namesFolders = false;
    bool m_prepared = false;
    TScriptTokens m_postfix;
    std::vector<Slot> m_slots;
    // The formula's length without the values put in.
    qsizetype m_fixedLength = 0;
};

} // namespace zentavo
