// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The records that the calculator, its functions and its hosts exchange.
namespace zentavo {

// The kind of a value at the boundary to functions and hosts.
enum TFunctionParamType : quint8 {
    fptString,
    fptNumeric,
    fptBoolean,
    fptDate,
    fptTime,
    fptDateTime,
    fptUnknown,
    fptAnyType,
    fptDbNull,
};

struct TFunctionParam {
    QString ParamName;
    TFunctionParamType ParamType = fptUnknown;
    QString ParamValue;
};
using TFunctionParams = QList<TFunctionParam>;

struct TFunctionValue {
    QString AValue;
    TFunctionParamType AType = fptUnknown;
};

struct TFunctionParamDef {
    QString ParamName;
    TFunctionParamType ParamType = fptString;
    QString DefaultValue;
};
using TFunctionParamDefs = QList<TFunctionParamDef>;

// Host flavours: how embedded formulas are marked, and whether anything is evaluated at all.
enum TCalcType : quint8 {
    ctSimple,
    ctKtReport,
    ctKtExport,
};

} // namespace zentavo
