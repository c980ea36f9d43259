// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculator.h"
#include "calc/function_library.h"
#include "calc/value_text.h"

namespace zentavo {

namespace {

TFunctionValue argumentAsGiven(const FunctionCall& c, int i) {
    const TFunctionParamType type = c.type(i);
    return {type == fptString ? unquoteString(c.raw(i)) : c.raw(i), type};
}

// metadata(Key, Default): the value of a key of the file being named, else the default. A date
// comes back as a date-time when the default is one (so that a file date can stand in for it),
// otherwise every value comes back as a string. Never fails but for a key that is no string.
TFunctionValue metadataFunction(const FunctionCall& c) {
    const QString key = c.string(0);
    const auto& lookUp = c.calculator.OnGetMetadata;
    const std::optional<TMetadataValue> found = lookUp ? lookUp(key) : std::nullopt;
    if (!found)
        return argumentAsGiven(c, 1);
    const TFunctionParamType defaultType = c.type(1);
    if (defaultType == fptDate || defaultType == fptTime || defaultType == fptDateTime) {
        if (!found->Serial)
            return argumentAsGiven(c, 1);
        return serialValue(*found->Serial, fptDateTime);
    }
    return stringValue(found->Text);
}

} // namespace

void addMetadataFunctions(FunctionTable& t) {
    t.insert(QStringLiteral("metadata"),
             {2, {param("Key"), param("Default", fptString, "")}, metadataFunction});
}

} // namespace zentavo
