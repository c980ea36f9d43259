// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/name_expression_template.h"

#include "calc/calc_limits.h"
#include "calc/calculator.h"
#include "calc/token_kind.h"
#include "calc/tokenizer.h"
#include "engine/file_tags.h"
#include "engine/media_variables.h"
#include "engine/name_variables.h"
#include "engine/one_line_form.h"

#include <QHash>

#include <array>
#include <optional>

namespace zentavo {

namespace {

using TVariable = TNameExpressionTemplate::TVariable;

// The template is read with stand-ins of the values' shapes. The numbers are all digits, the date
// taken's serial has digits on both sides of its point, and a quoted value without line breaks is
// one string literal, so each scans exactly like its stand-in: the same first and last character
// classes, the same token boundaries around it.
const QLatin1StringView kNumberStandIn("1");
const QLatin1StringView kSerialStandIn("1.5");
const QLatin1StringView kStringStandIn("'x'");

bool isNumber(TVariable variable) {
    return variable == TVariable::FileNumber || variable == TVariable::FolderFileNumber ||
           variable == TVariable::FolderFileCount;
}

bool isSerial(TVariable variable, int field) {
    return variable == TVariable::Media && field == mfDateTaken;
}

// The literal that stands for the value.
QLatin1StringView slotText(TVariable variable, int field) {
    return isNumber(variable)          ? kNumberStandIn
           : isSerial(variable, field) ? kSerialStandIn
                                       : kStringStandIn;
}

quint16 literalKind(TVariable variable, int field) {
    return isNumber(variable) ? tkInteger : isSerial(variable, field) ? tkFloat : tkString;
}

struct Span {
    TVariable variable;
    qsizetype offset; // of the literal
    int field = -1;   // the metadata field of a Media span

    QLatin1StringView text() const { return slotText(variable, field); }
    quint16 kind() const { return literalKind(variable, field); }
};

// A text with the places of the stand-ins in it, in text order.
struct MarkedText {
    QString text;
    std::vector<Span> spans;
};

// Every occurrence of the variable replaced by its stand-in, scanning as replaceVariable does.
// Stand-ins hold no "<", so they neither hide nor form an occurrence.
MarkedText substitute(const MarkedText& in, QLatin1StringView name, TVariable variable,
                      int field = -1) {
    MarkedText out;
    auto old = in.spans.begin();
    qsizetype from = 0;
    auto copyUpTo = [&](qsizetype end) {
        for (; old != in.spans.end() && old->offset < end; ++old)
            out.spans.push_back({old->variable, out.text.size() + old->offset - from, old->field});
        out.text += QStringView(in.text).sliced(from, end - from);
    };
    for (qsizetype at = findVariable(in.text, name, 0); at >= 0;
         at = findVariable(in.text, name, from)) {
        copyUpTo(at);
        if (isSerial(variable, field)) {
            out.text += kDateValueBefore;
            out.spans.push_back({variable, out.text.size(), field});
            out.text += kSerialStandIn;
            out.text += kDateValueAfter;
        } else {
            out.spans.push_back({variable, out.text.size(), field});
            out.text += slotText(variable, field);
        }
        from = at + name.size();
    }
    copyUpTo(in.text.size());
    return out;
}

// Whether each stand-in is a whole token of its literal kind in the tokens, read from text.
// Offsets of spans are those of text; tokens carry theirs in TokenPos.
bool spansAreTokens(const std::vector<Span>& spans, const TScriptTokens& tokens, qsizetype shift) {
    auto span = spans.begin();
    for (qsizetype i = 0; i < tokens.size() && span != spans.end(); ++i) {
        const TScriptToken& token = tokens[i];
        const qsizetype offset = span->offset - shift;
        if (offset >= token.TokenPos + token.TokenString.size())
            continue;
        if (offset != token.TokenPos || token.TokenString != span->text() ||
            token.TokenType != span->kind())
            return false;
        // A sign before a number is merged into it when the postfix form is built.
        if (isNumberKind(span->kind()) && i > 0 &&
            (tokens[i - 1].TokenString == QLatin1StringView("+") ||
             tokens[i - 1].TokenString == QLatin1StringView("-")))
            return false;
        ++span;
    }
    return span == spans.end();
}

// The one-line form undone as FromOneLine does it, the stand-ins followed into its result. Fails
// when a stand-in is not a token of its own there (inside a literal or comment, or cut off after
// an unterminated literal): then the conversion may treat values differently from stand-ins.
std::optional<MarkedText> fromOneLine(const MarkedText& in) {
    MarkedText out;
    out.text = FromOneLine(in.text);
    TScriptTokens tokens;
    ScriptTokenizer tokenizer(in.text, TokenizeOptions{true, true, true});
    TScriptToken token;
    qsizetype outOffset = 0;
    auto span = in.spans.begin();
    while (tokenizer.next(token)) {
        outOffset += token.BlanksBeforeToken.size();
        if (span != in.spans.end() && span->offset == token.TokenPos) {
            out.spans.push_back({span->variable, outOffset, span->field});
            ++span;
        }
        // An escape becomes the one character it stands for; everything else is copied.
        outOffset += token.TokenType == tkEscape ? 1 : token.TokenString.size();
        tokens.append(std::move(token));
    }
    if (tokenizer.error().isError() || !spansAreTokens(in.spans, tokens, 0))
        return std::nullopt;
    for (const Span& s : out.spans)
        if (QStringView(out.text).sliced(s.offset).left(s.text().size()) != s.text())
            return std::nullopt;
    return out;
}

bool allDigits(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// Digits, a point, digits: a float literal like the serial's stand-in.
bool isPlainDecimal(QStringView text) {
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point > 0 && allDigits(text.first(point)) && allDigits(text.sliced(point + 1));
}

// Whether a quoted value scans as one string literal and can neither form a variable for a
// later substitution step nor switch the calculator to embedded formulas.
bool keepsShape(const QString& value) {
    for (const QChar c : value)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('<'))
            return false;
    return !value.contains(QLatin1StringView("kte_expr"), Qt::CaseInsensitive);
}

} // namespace

TNameExpressionTemplate::TNameExpressionTemplate(const QString& expression)
    : m_expression(expression), m_namesFolders(mentionsFolderVariables(expression)) {
    // Tags are read per file and put in after the other variables, metadata() looks keys up
    // while the formula runs, and embedded formulas are evaluated piece by piece. These keep to
    // the text path.
    if (expression.isEmpty() ||
        expression.contains(QLatin1StringView("mp3"), Qt::CaseInsensitive) ||
        expression.contains(QLatin1StringView("kte_expr"), Qt::CaseInsensitive) ||
        mentionsMetadataFunction(expression))
        return;
    MarkedText text{expression, {}};
    text = substitute(text, kVarFileNo, TVariable::FileNumber);
    const bool folders = mentionsFolderVariables(text.text);
    if (folders) {
        text = substitute(text, kVarFolderFileNo, TVariable::FolderFileNumber);
        text = substitute(text, kVarFolderFileCount, TVariable::FolderFileCount);
    }
    text = substitute(text, kVarFilePath, TVariable::FilePath);
    std::optional<MarkedText> converted = fromOneLine(text);
    if (!converted)
        return;
    text = substitute(*converted, kVarInitialName, TVariable::InitialValue);
    text = substitute(text, kVarCurrentName, TVariable::CurrentValue);
    if (folders)
        text = substitute(text, kVarFolderName, TVariable::FolderName);
    if (mentionsMediaMetadata(expression))
        for (int field = 0; field < kMediaFieldCount; ++field)
            text = substitute(text, mediaVariable(TMediaField(field)), TVariable::Media, field);

    TKtCalculator calculator;
    setUpNameCalculator(calculator);
    const TPreparedFormula prepared = calculator.PrepareFormula(text.text);
    if (!prepared.Usable)
        return;
    qsizetype lead = 0;
    while (lead < text.text.size() && text.text[lead].isSpace())
        ++lead;
    if (lead + prepared.Formula.size() > text.text.size() ||
        QStringView(text.text).sliced(lead, prepared.Formula.size()) != prepared.Formula ||
        !spansAreTokens(text.spans, prepared.Tokens, lead))
        return;

    QHash<qsizetype, qsizetype> spanAt; // formula offset -> span
    for (qsizetype i = 0; i < qsizetype(text.spans.size()); ++i)
        spanAt.insert(text.spans[size_t(i)].offset - lead, i);
    std::vector<qsizetype> postfixIndex(text.spans.size(), -1);
    for (qsizetype i = 0; i < prepared.Postfix.size(); ++i) {
        const TScriptToken& entry = prepared.Postfix[i];
        const auto found = spanAt.constFind(entry.TokenPos);
        if (found == spanAt.constEnd())
            continue;
        const Span& span = text.spans[size_t(*found)];
        qsizetype& index = postfixIndex[size_t(*found)];
        if (index >= 0 || entry.TokenString != span.text() || entry.TokenType != span.kind())
            return;
        index = i;
    }
    m_fixedLength = prepared.Formula.size();
    for (size_t i = 0; i < text.spans.size(); ++i) {
        if (postfixIndex[i] < 0)
            return;
        m_slots.push_back({text.spans[i].variable, postfixIndex[i], text.spans[i].field});
        m_fixedLength -= text.spans[i].text().size();
    }
    m_postfix = prepared.Postfix;
    m_prepared = true;
}

QString TNameExpressionTemplate::evaluateText(const TNameExpressionInput& input,
                                              TFileTagCache* tagCache) const {
    TNameExpressionInput own = input;
    own.Expression = m_expression;
    return EvaluateNameExpression(own, tagCache);
}

QString TNameExpressionTemplate::Evaluate(const TNameExpressionInput& input,
                                          TFileTagCache* tagCache) const {
    if (!m_prepared)
        return evaluateText(input, tagCache);
    std::array<std::optional<QString>, 7> literals;
    std::array<std::optional<QString>, kMediaFieldCount> mediaLiterals;
    TFileTagCache ownCache;
    TFileTagCache& cache = tagCache ? *tagCache : ownCache;
    // A field the file lacks stays a variable in the text, which fails there with its text.
    auto mediaLiteral = [&](int field) -> const std::optional<QString>& {
        std::optional<QString>& known = mediaLiterals[size_t(field)];
        if (known)
            return known;
        const TMediaMetadata& metadata = cache.media(input.FilePath, false);
        const QString& value = metadata.Fields[size_t(field)];
        if (value.isEmpty())
            return known;
        if (field == mfDateTaken) {
            QString serial = serialText(metadata.DateTakenSerial);
            if (isPlainDecimal(serial))
                known = std::move(serial);
        } else if (keepsShape(value)) {
            known = quoteValue(value);
        }
        return known;
    };
    auto literal = [&](TVariable variable) -> const std::optional<QString>& {
        std::optional<QString>& known = literals[size_t(variable)];
        if (known)
            return known;
        const QString* value = nullptr;
        switch (variable) {
        case TVariable::FileNumber:
        case TVariable::FolderFileNumber:
        case TVariable::FolderFileCount: {
            const QString& number = variable == TVariable::FileNumber ? input.FileNumber
                                    : variable == TVariable::FolderFileNumber
                                        ? input.FolderFileNumber
                                        : input.FolderFileCount;
            if (allDigits(number))
                known = number;
            return known;
        }
        case TVariable::FilePath:
            value = &input.FilePath;
            break;
        case TVariable::InitialValue:
            value = &input.InitialValue;
            break;
        case TVariable::CurrentValue:
            value = &input.CurrentValue;
            break;
        case TVariable::FolderName:
            value = &input.FolderName;
            break;
        case TVariable::Media:
            return known;
        }
        if (keepsShape(*value))
            known = quoteValue(*value);
        return known;
    };
    TScriptTokens postfix = m_postfix;
    qsizetype length = m_fixedLength;
    for (const Slot& slot : m_slots) {
        const std::optional<QString>& text =
            slot.variable == TVariable::Media ? mediaLiteral(slot.field) : literal(slot.variable);
        if (!text)
            return evaluateText(input, tagCache);
        length += text->size();
        postfix[slot.postfixIndex].TokenString = *text;
    }
    if (length > kMaxFormulaLength)
        return evaluateText(input, tagCache);

    TKtCalculator calculator;
    setUpNameCalculator(calculator);
    bool cancel = false;
    QChar resultType(0);
    QString result = calculator.ParsePrepared(postfix, cancel, resultType);
    return nameExpressionValue(std::move(result), cancel, resultType, input.RemoveLineBreaks, [&] {
        TNameExpressionInput own = input;
        own.Expression = m_expression;
        return substituteNameVariables(own, tagCache);
    });
}

} // namespace zentavo
