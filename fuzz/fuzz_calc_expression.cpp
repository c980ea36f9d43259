// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary text to the calculator as the renamer uses it: a whole formula, a template with
// embedded formulas, and the expression builder's check. Functions that touch the disk are served
// by the fuzz host instead, so that inputs cannot read devices or wander the file system.
#include "calc/calculator.h"
#include "calc/expression_check.h"

#include <QString>

#include <cstddef>
#include <cstdint>

using namespace zentavo;

namespace {

void configure(TKtCalculator& calculator) {
    calculator.CalcType = ctKtExport;
    calculator.FunctionNamesCaseSensitive = false;
    calculator.GlobalFunctionName = QStringLiteral("kte_expr");
    calculator.DecimalSeparator = QStringLiteral(".");
    calculator.ExternalFunctions = QStringLiteral(
        "file_created,file_last_modified,file_last_accessed,file_size,file_exists,dir_exists,"
        "file_version,extract_file_text,");
    calculator.OnGetFunctionParamCount = [](TKtCalculator&, const QString&, int& count,
                                            TFunctionParamDefs&) { count = 1; };
    calculator.OnGetFunctionValue = [](TKtCalculator&, const QString&, const TFunctionParams&,
                                       TFunctionValue& value, bool&, QString&) {
        value = {QStringLiteral("0"), fptNumeric};
    };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TKtCalculator calculator;
    configure(calculator);
    bool cancel = false;
    QChar kind;
    calculator.Parse(text, false, cancel, kind);
    calculator.Parse(text, true, cancel, kind);
    calculator.CalcType = ctKtReport;
    calculator.Parse(text, true, cancel, kind);
    calculator.CheckExpression(text);
    return 0;
}
