// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/postfix.h"

#include "calc/operators.h"
#include "calc/token_kind.h"
#include "calc/value_text.h"

namespace zentavo {

namespace {

// Turns an infix token list into postfix order with an operator stack, in the manner of the
// shunting-yard algorithm. PostfixBuilder walks the tokens once. Operands go straight to the
// output, functions and opening parentheses go onto the stack, and most operators first pop
// entries that bind at least as strongly. Commas and closing parentheses unwind the stack to the
// matching parenthesis. The builder also settles signs: a + or - right after another operator or a
// comma is glued onto the next number, and a signed number after an operand is split into operator
// and number. The first fault ends the run, with its message in the result's error field.
bool isSign(QStringView text) {
    return text == QLatin1String("+") || text == QLatin1String("-");
}

bool startsWithSign(QStringView text) {
    return !text.isEmpty() &&
           (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-'));
}

bool isOpenParen(const TScriptToken& t) {
    return t.TokenString == QLatin1String("(");
}

class PostfixBuilder {
public:
    PostfixBuilder(const NameRules& rules, const QString& formulaText)
        : m_rules(rules), m_formulaText(formulaText) {}

    PostfixResult run(TScriptTokens tokens);

private:
    bool isOperator(const TScriptToken& t) const {
        return isOperatorName(t.TokenString, m_rules.caseSensitive);
    }
    void pushOperator(TScriptToken op);
    bool closeGroup(bool isComma);
    QString syntaxError() const {
        return QStringLiteral("CalcErr-00007: Syntax error in '%1' expression.").arg(m_formulaText);
    }

    const NameRules& m_rules;
    const QString& m_formulaText;
    // Holds opening parentheses, functions and operators that are waiting for output; anything
    // left at the end is flushed in stack order.
    TScriptTokens m_stack;
    PostfixResult m_result;
};

void PostfixBuilder::pushOperator(TScriptToken op) {
    const int precedence = operatorPrecedence(op.TokenString);
    while (!m_stack.isEmpty()) {
        const TScriptToken& top = m_stack.back();
        // Equal precedence also pops, which makes operators left-associative: 8-3-2 becomes 8 3 -
        // 2 -. A function on top is popped by any operator.
        const bool popIt =
            top.TokenType == tkFunction ||
            (top.TokenType == tkOperator && operatorPrecedence(top.TokenString) >= precedence);
        if (!popIt)
            break;
        m_result.postfix.append(m_stack.takeLast());
    }
    m_stack.append(std::move(op));
}

bool PostfixBuilder::closeGroup(bool isComma) {
    if (m_stack.isEmpty())
        return false;
    // Returns false when no opening parenthesis remains, which run reports as a syntax error.
    while (!isOpenParen(m_stack.back())) {
        m_result.postfix.append(m_stack.takeLast());
        if (m_stack.isEmpty())
            return false;
    }
    // A comma leaves the parenthesis in place so the next argument stays inside the same group.
    if (isComma)
        return true;
    m_stack.removeLast();
    // The function goes out after its arguments: f(a,b) becomes a b f.
    if (!m_stack.isEmpty() && m_stack.back().TokenType == tkFunction)
        m_result.postfix.append(m_stack.takeLast());
    return true;
}

// Tokens are taken by value because the sign step below rewrites the following token in place.
PostfixResult PostfixBuilder::run(TScriptTokens tokens) {
    m_result.postfix.reserve(tokens.size());
    m_stack.reserve(tokens.size());
    QString previous;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        TScriptToken token = tokens[i];
        if (token.TokenString.isEmpty())
            continue;
        const bool op = isOperator(token);
        // previous is set only by operators and structural tokens and is cleared by operands. So a
        // non-empty value other than a parenthesis means an operator or a comma came last.
        const bool afterOperator =
            !previous.isEmpty() && previous != QLatin1String("(") && previous != QLatin1String(")");
        if (op && afterOperator) {
            TScriptToken* next = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
            // For 2*-3, the minus is glued onto 3 and dropped. 2*+x, or a following number that
            // already has a sign, ends with the adjacent-operators error.
            if (isSign(token.TokenString) && next && isNumberKind(next->TokenType) &&
                !startsWithSign(next->TokenString)) {
                next->TokenString.prepend(token.TokenString);
                continue;
            }
            m_result.error = QStringLiteral("CalcErr-00006: Two adjacent operators found: "
                                            "'%1' and '%2'.")
                                 .arg(previous, token.TokenString);
            return std::move(m_result);
        }
        const QString& text = token.TokenString;
        const bool structural =
            text == QLatin1String("(") || text == QLatin1String(")") || text == QLatin1String(",");
        if (op) {
            token.TokenType = tkOperator;
            // ^ goes onto the stack without popping, so it is right-associative: 2^3^2 becomes 2 3
            // 2 ^ ^.
            if (text == QLatin1String("^"))
                m_stack.append(token);
            else
                pushOperator(token);
        } else if (structural) {
            if (text == QLatin1String("(")) {
                m_stack.append(token);
            } else if (!closeGroup(text == QLatin1String(","))) {
                m_result.error = syntaxError();
                return std::move(m_result);
            }
        } else if (token.TokenType == tkSymbol && m_rules.isFunction(text)) {
            token.TokenType = tkFunction;
            m_stack.append(token);
        } else {
            // A number token that carries its sign after an operand or a closing parenthesis is
            // split into an operator and a number: a followed by -5 becomes a 5 -.
            if ((previous.isEmpty() || previous == QLatin1String(")")) &&
                isNumberKind(token.TokenType) && text.size() > 1 && startsWithSign(text)) {
                TScriptToken sign = token;
                sign.TokenString = text.first(1);
                sign.TokenType = tkOperator;
                pushOperator(std::move(sign));
                token.TokenString = text.sliced(1);
            } else if (token.TokenType == tkSymbol && isBooleanText(text)) {
                token.TokenType = tkBoolean;
            }
            m_result.postfix.append(token);
        }
        previous = op || structural ? tokens[i].TokenString : QString();
    }
    while (!m_stack.isEmpty())
        m_result.postfix.append(m_stack.takeLast());
    return std::move(m_result);
}

} // namespace

// A new builder is made per call, so no stack or result carries over between formulas.
PostfixResult toPostfix(const TScriptTokens& tokens, const NameRules& rules,
                        const QString& formulaText) {
    return PostfixBuilder(rules, formulaText).run(tokens);
}

} // namespace zentavo
