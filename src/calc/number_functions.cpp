// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/function_library.h"
#include "calc/value_text.h"

#include <cmath>

namespace zentavo {

namespace {

// Registers the numeric functions of the formula language in the function table. Each entry gives
// a parameter count, the parameter definitions and a handler that reads its arguments from a
// FunctionCall and wraps a double with numberValue. The two-argument handlers read both arguments
// through anyFloat. The one-argument handlers are instances of the unary template around a plain
// double-to-double function, so adding one means writing that function and inserting one row. ln
// and sqrt throw CalcFault for inputs outside their domain instead of passing NaN or an infinity
// on.
TFunctionValue larger(const FunctionCall& c) {
    return numberValue(std::max(c.anyFloat(0), c.anyFloat(1)));
}

TFunctionValue smaller(const FunctionCall& c) {
    return numberValue(std::min(c.anyFloat(0), c.anyFloat(1)));
}

TFunctionValue power(const FunctionCall& c) {
    return numberValue(std::pow(c.anyFloat(0), c.anyFloat(1)));
}

// The function is a template argument, so each instance is a separate handler with the signature
// the table stores, and no per-call state is needed.
template <double (*F)(double)> TFunctionValue unary(const FunctionCall& c) {
    return numberValue(F(c.number(0)));
}

// Keeps the sign of x because trunc moves toward zero: -2.75 gives -0.75.
double fractionOf(double x) {
    return x - std::trunc(x);
}

double logarithm(double x) {
    // Zero is rejected as well, since std::log(0) would give minus infinity.
    if (x <= 0)
        throw CalcFault{QStringLiteral("Invalid floating point operation")};
    return std::log(x);
}

double squareRoot(double x) {
    if (x < 0)
        throw CalcFault{QStringLiteral("Invalid floating point operation")};
    return std::sqrt(x);
}

double absolute(double x) {
    return std::fabs(x);
}
double truncated(double x) {
    return std::trunc(x);
}
double exponential(double x) {
    return std::exp(x);
}
double cosine(double x) {
    return std::cos(x);
}
double sine(double x) {
    return std::sin(x);
}
double tangent(double x) {
    return std::tan(x);
}
double arcTangent(double x) {
    return std::atan(x);
}

} // namespace

void addNumberFunctions(FunctionTable& t) {
    const TFunctionParamDefs two{param("x", fptNumeric, "0"), param("y", fptNumeric, "0")};
    const TFunctionParamDefs one{param("x", fptNumeric, "0")};
    t.insert(QStringLiteral("max"), {2, two, larger});
    t.insert(QStringLiteral("min"), {2, two, smaller});
    t.insert(QStringLiteral("power"), {2, two, power});
    // int truncates toward zero, so -2.7 gives -2 rather than -3.
    t.insert(QStringLiteral("int"), {1, one, unary<truncated>});
    t.insert(QStringLiteral("abs"), {1, one, unary<absolute>});
    t.insert(QStringLiteral("frac"), {1, one, unary<fractionOf>});
    t.insert(QStringLiteral("sqrt"), {1, one, unary<squareRoot>});
    t.insert(QStringLiteral("round"), {1, one, unary<roundHalfEven>});
    t.insert(QStringLiteral("exp"), {1, one, unary<exponential>});
    t.insert(QStringLiteral("ln"), {1, one, unary<logarithm>});
    t.insert(QStringLiteral("cos"), {1, one, unary<cosine>});
    t.insert(QStringLiteral("sin"), {1, one, unary<sine>});
    t.insert(QStringLiteral("tan"), {1, one, unary<tangent>});
    t.insert(QStringLiteral("atan"), {1, one, unary<arcTangent>});
}

} // namespace zentavo
