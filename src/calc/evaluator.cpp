// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/evaluator.h"

#include "calc/calc_limits.h"
#include "calc/operators.h"
#include "calc/token_kind.h"
#include "calc/value_text.h"

#include <cmath>

namespace zentavo {

namespace {

QString tooFewOperands(const QString& op) {
    return QStringLiteral("CalcErr-00003: Too few operands for '%1' operator.").arg(op);
}

QString tooFewParameters(const QString& name) {
    return QStringLiteral("CalcErr-00005: Too few parameters in '%1' function.").arg(name);
}

const QString& typeMismatch() {
    static const QString text = QStringLiteral("CalcErr-00002: Type mismatch in expression.");
    return text;
}

// The operand pairs a comparison accepts: equal kinds, any two string kinds, any two number kinds,
// or a date with a date-time; a date against a number is a type mismatch.
bool compatibleKinds(quint16 a, quint16 b) {
    return a == b || (isStringKind(a) && isStringKind(b)) || (isNumberKind(a) && isNumberKind(b)) ||
           (a == tkDate && b == tkDateTime) || (a == tkDateTime && b == tkDate);
}

bool numericLike(quint16 kind) {
    return isNumberKind(kind) || isDateKind(kind);
}

// Rounds half to even before converting and rejects values beyond ±9.2e18, a bound inside qint64's
// range; NaN fails the check too, since both comparisons are false for it.
qint64 toInt64(double x) {
    const double r = roundHalfEven(x);
    if (!(r >= -9.2e18 && r <= 9.2e18))
        throw CalcFault{QStringLiteral("Integer overflow")};
    return static_cast<qint64>(r);
}

// Equality holds when the texts match exactly, when two booleans match without regard to case, or
// when two number or date values parse to the same double, so "1" equals "1.0".
QString compare(const QString& op, const TScriptToken& left, const TScriptToken& right) {
    const QString& a = left.TokenString;
    const QString& b = right.TokenString;
    const bool booleans = left.TokenType == tkBoolean && right.TokenType == tkBoolean;
    const bool numeric = numericLike(left.TokenType) && numericLike(right.TokenType);
    const double x = numeric ? parseFloat(a) : 0;
    const double y = numeric ? parseFloat(b) : 0;
    const bool equal =
        a == b || (booleans && a.compare(b, Qt::CaseInsensitive) == 0) || (numeric && x == y);
    // =, <= and >= succeed at once on equality, and = alone also ends here on inequality.
    if (op == QLatin1String("=") || op == QLatin1String("<=") || op == QLatin1String(">=")) {
        if (equal)
            return booleanText(true);
        if (op == QLatin1String("="))
            return booleanText(false);
    }
    if (op == QLatin1String("<>"))
        return booleanText(!equal);
    // Otherwise the order is numeric, then boolean with true above false, then a case-sensitive
    // text comparison; < and <= want a negative order, > and >= a positive one.
    int order = 0;
    if (numeric)
        order = x < y ? -1 : (x > y ? 1 : 0);
    else if (booleans)
        order = isTrueText(a) == isTrueText(b) ? 0 : (isTrueText(a) ? 1 : -1);
    else
        order = a.compare(b, Qt::CaseSensitive);
    if (op == QLatin1String("<") || op == QLatin1String("<="))
        return booleanText(order < 0);
    return booleanText(order > 0);
}

// Runs a postfix list on a value stack: literals are pushed, and operators and functions pop their
// operands and push one result token. The first error or cancellation stops the run and is
// recorded in m_result.
class Evaluation {
public:
    explicit Evaluation(FunctionHost& host) : m_host(host) {}
    EvaluationResult run(const TScriptTokens& postfix);

private:
    bool logical(const QString& op);
    bool arithmetic(const QString& op);
    // Returns false when the evaluation ends here (error or cancellation).
    bool function(const TScriptToken& entry, const TScriptTokens& postfix, qsizetype index);

    FunctionHost& m_host;
    TScriptTokens m_stack;
    // Reused from call to call, so that its storage is allocated once per evaluation.
    TFunctionParams m_params;
    EvaluationResult m_result;
};

bool Evaluation::logical(const QString& op) {
    const QString lower = op.toLower();
    // not takes one operand, and every other logical or comparison operator takes two.
    if (m_stack.isEmpty() || (m_stack.size() == 1 && lower != QLatin1String("not"))) {
        m_result.error = tooFewOperands(op);
        return false;
    }
    TScriptToken right = m_stack.takeLast();
    QString value;
    if (lower == QLatin1String("not")) {
        if (!isBooleanText(right.TokenString)) {
            m_result.error = typeMismatch();
            return false;
        }
        value = booleanText(!isTrueText(right.TokenString));
    } else {
        TScriptToken left = m_stack.takeLast();
        // Logical operators need boolean texts on both sides, and any of them other than and/or is
        // worked as exclusive or; the remaining operators are comparisons, which need compatible
        // kinds instead.
        if (operatorGroup(lower) == OperatorGroup::Logical) {
            if (!isBooleanText(left.TokenString) || !isBooleanText(right.TokenString)) {
                m_result.error = typeMismatch();
                return false;
            }
            const bool a = isTrueText(left.TokenString);
            const bool b = isTrueText(right.TokenString);
            value = booleanText(lower == QLatin1String("and")  ? a && b
                                : lower == QLatin1String("or") ? a || b
                                                               : a != b);
        } else {
            if (!compatibleKinds(left.TokenType, right.TokenType)) {
                m_result.error = typeMismatch();
                return false;
            }
            value = compare(lower, left, right);
        }
    }
    // The result reuses the right operand's token, with only its text and kind replaced.
    right.TokenString = value;
    right.TokenType = tkBoolean;
    m_stack.append(std::move(right));
    return true;
}

bool Evaluation::arithmetic(const QString& op) {
    const QString lower = op.toLower();
    // With fewer than two values, + or - on a single number value acts as a sign; anything else
    // counts as too few operands.
    if (m_stack.size() < 2) {
        const bool sign = lower == QLatin1String("+") || lower == QLatin1String("-");
        if (!sign || m_stack.size() != 1 || !isNumberKind(m_stack.back().TokenType)) {
            m_result.error = tooFewOperands(op);
            return false;
        }
        TScriptToken& value = m_stack.back();
        // Negation works on the formatted text: "5" becomes "-5" and "-5" becomes "5"; unary +
        // only changes the kind to float.
        if (lower == QLatin1String("-")) {
            QString text = formatFloat(parseFloat(value.TokenString));
            if (text.startsWith(QLatin1Char('-')))
                text.remove(0, 1);
            else
                text.prepend(QLatin1Char('-'));
            value.TokenString = text;
        }
        value.TokenType = tkFloat;
        return true;
    }
    TScriptToken right = m_stack.takeLast();
    TScriptToken& left = m_stack.back();
    // A null operand on either side makes the result null before any type is checked.
    if (left.TokenType == tkNull || right.TokenType == tkNull) {
        left.TokenString = QStringLiteral("dbnull");
        left.TokenType = tkNull;
        return true;
    }
    if (lower == QLatin1String("+") && isStringKind(left.TokenType) &&
        isStringKind(right.TokenType)) {
        // Joining the quoted forms directly saves unquoting and quoting again.
        const qsizetype leftLength = quotedTextLength(left.TokenString);
        const qsizetype rightLength = quotedTextLength(right.TokenString);
        if (leftLength >= 0 && rightLength >= 0) {
            if (leftLength + rightLength > kMaxValueLength)
                throw CalcFault{textTooLongMessage()};
            left.TokenString = joinQuoted(left.TokenString, right.TokenString);
            left.TokenType = tkString;
            return true;
        }
        // When a quoted length cannot be read, the texts are unquoted, joined, checked against
        // kMaxValueLength and quoted again.
        const QString joined = unquoteString(left.TokenString) + unquoteString(right.TokenString);
        if (joined.size() > kMaxValueLength)
            throw CalcFault{textTooLongMessage()};
        left.TokenString = quoteString(joined);
        left.TokenType = tkString;
        return true;
    }
    const double a = parseFloat(left.TokenString);
    const double b = parseFloat(right.TokenString);
    double r = 0;
    if (lower == QLatin1String("^")) {
        r = std::pow(a, b);
    } else if (lower == QLatin1String("*")) {
        r = a * b;
    } else if (lower == QLatin1String("/")) {
        // 0/0 and x/0 throw different messages.
        if (b == 0)
            throw CalcFault{a == 0 ? QStringLiteral("Invalid floating point operation")
                                   : QStringLiteral("Floating point division by zero")};
        r = a / b;
    } else if (lower == QLatin1String("+")) {
        r = a + b;
    } else if (lower == QLatin1String("-")) {
        r = a - b;
    } else {
        // Any other arithmetic operator works on integers rounded by toInt64; C++ division
        // truncates toward zero, so -7 and 2 give quotient -3 and remainder -1.
        const qint64 x = toInt64(a);
        const qint64 y = toInt64(b);
        if (y == 0)
            throw CalcFault{QStringLiteral("Division by zero")};
        // A divisor of -1 is worked in double: the remainder is 0 and the quotient is the
        // negation.
        if (y == -1)
            r = lower == QLatin1String("mod") ? 0.0 : -static_cast<double>(x);
        else
            r = static_cast<double>(lower == QLatin1String("mod") ? x % y : x / y);
    }
    left.TokenString = formatFloat(checkedResult(r));
    // + and - keep the kind of a date-kind left operand, so date + 1 stays a date; every other
    // result, number + date included, becomes float.
    const bool keepsDate =
        (lower == QLatin1String("+") || lower == QLatin1String("-")) && isDateKind(left.TokenType);
    if (!keepsDate)
        left.TokenType = tkFloat;
    return true;
}

bool Evaluation::function(const TScriptToken& entry, const TScriptTokens& postfix,
                          qsizetype index) {
    const QString& name = entry.TokenString;
    // A negative arity also counts as too few parameters.
    const int arity = m_host.functionArity(name);
    if (arity < 0 || m_stack.size() < arity) {
        m_result.error = tooFewParameters(name);
        return false;
    }
    TFunctionParams& params = m_params;
    params.clear();
    // The top arity values become the arguments in push order, so the deepest is the first
    // argument: for f(a, b) the stack ends ..., a, b.
    for (qsizetype i = m_stack.size() - arity; i < m_stack.size(); ++i)
        params.append(TFunctionParam{QString(), paramTypeOfTokenKind(m_stack[i].TokenType),
                                     m_stack[i].TokenString});
    TFunctionValue value;
    // tkSymbol stays the kind of the result unless callFunction sets another.
    quint16 kind = tkSymbol;
    bool cancel = false;
    QString error;
    m_host.callFunction(name, params, value, kind, cancel, error);
    // An error reported by the function wins over a cancel request.
    if (!error.isEmpty()) {
        m_result.error = error;
        return false;
    }
    // On cancel the arguments are still on the stack, so rebuildExpression can write this call and
    // the rest of the list back as text; cancelled is set only when that rebuild gives no error.
    if (cancel) {
        m_result = rebuildExpression(m_stack, postfix, index, m_host);
        m_result.cancelled = m_result.error.isEmpty();
        return false;
    }
    // The arguments are popped only after the call succeeded.
    m_stack.resize(m_stack.size() - arity);
    TScriptToken result;
    result.TokenString = std::move(value.AValue);
    result.TokenType = kind;
    m_stack.append(std::move(result));
    return true;
}

EvaluationResult Evaluation::run(const TScriptTokens& postfix) {
    // Each entry pushes at most one value, so the stack never grows past the list length.
    m_stack.reserve(postfix.size());
    for (qsizetype i = 0; i < postfix.size(); ++i) {
        const TScriptToken& entry = postfix[i];
        bool going = true;
        if (entry.TokenType == tkFunction) {
            going = function(entry, postfix, i);
        } else if (entry.TokenType == tkOperator) {
            going = operatorGroup(entry.TokenString) == OperatorGroup::Arithmetic
                        ? arithmetic(entry.TokenString)
                        : logical(entry.TokenString);
        } else {
            m_stack.append(entry);
        }
        if (!going)
            return std::move(m_result);
    }
    // Success needs exactly one value left: postfix 1 2 leaves two values, and the result is then
    // not ok, without an error text.
    if (m_stack.size() == 1) {
        m_result.ok = true;
        m_result.value = std::move(m_stack.front().TokenString);
        m_result.kind = m_stack.front().TokenType;
    }
    return std::move(m_result);
}

} // namespace

EvaluationResult evaluatePostfix(const TScriptTokens& postfix, FunctionHost& host) {
    return Evaluation(host).run(postfix);
}

// Turns a stopped evaluation back into infix text: the stack values come first, then each postfix
// entry from the index on is replayed on texts instead of values. With stack ["2"] and the entries
// total (one argument), 3 and +, the pieces become "total(2)", then "total(2)" and "3", and the
// text is "(total(2) + 3)".
EvaluationResult rebuildExpression(const TScriptTokens& stack, const TScriptTokens& postfix,
                                   qsizetype from, FunctionHost& host) {
    EvaluationResult result;
    QStringList pieces;
    for (const TScriptToken& value : stack)
        pieces.append(value.TokenString);
    for (qsizetype i = from; i < postfix.size(); ++i) {
        const TScriptToken& entry = postfix[i];
        const QString& text = entry.TokenString;
        if (entry.TokenType == tkFunction) {
            const int arity = host.functionArity(text);
            if (arity < 0 || pieces.size() < arity) {
                result.error = tooFewParameters(text);
                return result;
            }
            const QStringList args = pieces.mid(pieces.size() - arity);
            pieces.resize(pieces.size() - arity);
            // A function of arity 0 is written as its bare name, any other as name(args), with the
            // arguments joined by ", ".
            pieces.append(arity == 0 ? text
                                     : text + QLatin1Char('(') + args.join(QLatin1String(", ")) +
                                           QLatin1Char(')'));
        } else if (entry.TokenType == tkOperator) {
            const OperatorGroup group = operatorGroup(text);
            const bool isNot = text.compare(QLatin1String("not"), Qt::CaseInsensitive) == 0;
            // An empty list passes here only for arithmetic operators, which then fail below as
            // too few operands.
            if (pieces.isEmpty() && group != OperatorGroup::Arithmetic) {
                result.error = QStringLiteral("CalcErr-00004: Too few operands.");
                return result;
            }
            // not wraps the last piece, a binary operator puts its two pieces in parentheses, a
            // lone piece takes unary - as "(-x)", and unary + leaves it unchanged.
            if (isNot) {
                pieces.back() = QLatin1String("(not ") + pieces.back() + QLatin1Char(')');
            } else if (pieces.size() >= 2) {
                const QString right = pieces.takeLast();
                pieces.back() = QLatin1Char('(') + pieces.back() + QLatin1Char(' ') + text +
                                QLatin1Char(' ') + right + QLatin1Char(')');
            } else if (pieces.size() == 1 && text == QLatin1String("-")) {
                pieces.back() = QLatin1String("(-") + pieces.back() + QLatin1Char(')');
            } else if (!(pieces.size() == 1 && text == QLatin1String("+"))) {
                result.error = tooFewOperands(text);
                return result;
            }
        } else {
            pieces.append(text);
        }
    }
    result.ok = true;
    // Several leftover pieces are joined with blanks rather than reported as an error.
    result.value = pieces.join(QLatin1Char(' '));
    result.kind = tkEnd;
    return result;
}

} // namespace zentavo
