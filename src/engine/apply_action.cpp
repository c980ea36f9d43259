// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/apply_action.h"

#include "engine/engine_error.h"
#include "engine/enumeration.h"
#include "engine/name_expression.h"
#include "engine/name_expression_template.h"
#include "engine/name_transforms.h"
#include "engine/name_variables.h"
#include "engine/regex_action.h"
#include "engine/text_rules.h"
#include "engine/transliteration.h"

namespace zentavo {

namespace {

// Reads the text as an integer through integerParameter; text that is no integer throws
// EngineError with the invalid-integer message, which applyActionParameters turns into an error
// result that keeps the current value.
int countParameter(const QString& text) {
    const std::optional<int> count = integerParameter(text);
    if (!count)
        throw EngineError(invalidIntegerMessage(text));
    return *count;
}

// Computes one action's new value and throws EngineError on failure; akNone and any kind without a
// case fall through and return the value unchanged.
QString transform(const TActionParameters& action, bool isExtensionAction, const QString& value,
                  const TActionFile& file, TFileTagCache* tagCache,
                  const TNameExpressionTemplate* expression) {
    switch (action.Kind) {
    case akChangeExtension:
        // The extension action ignores the current value and returns its text whole.
        return action.Text;
    case akUseNumericSchema:
        return applyEnumeration(value, action.Schema, action.Mode, action.Separator,
                                file.FileIndex);
    case akToUpper:
        return toUpperCase(value);
    case akToLower:
        return toLowerCase(value);
    case akFirstToUpper:
        return firstToUpper(value);
    case akReplaceSubstring:
        return replaceSubstring(value, action.SearchText, action.Replacement, action.CaseSensitive);
    case akAddPrefix:
        return action.Text + value;
    case akAddSuffix:
        return value + action.Text;
    case akCutPrefix:
        return cutPrefix(value, countParameter(action.Text));
    case akCutSuffix:
        return cutSuffix(value, countParameter(action.Text));
    case akExpression: {
        TNameExpressionInput input;
        input.Expression = action.Text;
        input.FilePath = file.FilePath;
        input.CurrentValue = value;
        input.InitialValue = isExtensionAction ? file.InitialExtension : file.InitialName;
        // The number is 1-based, so index 0 gives "1"; widening to qint64 keeps the +1 from
        // overflowing int at the largest index.
        input.FileNumber = QString::number(qint64(file.FileIndex) + 1);
        // Folder places are looked up only when the expression uses folder variables: the prepared
        // template answers that, otherwise its text is scanned. With no folder places, the file
        // counts as the only one in its folder.
        if (expression ? expression->NamesFolders() : mentionsFolderVariables(action.Text))
            input.SetFolder(file.Folders ? file.Folders->Place(file.FileIndex, file.FilePath)
                                         : loneFolderPlace(file.FilePath));
        input.RemoveLineBreaks = true;
        if (expression)
            return expression->Evaluate(input, tagCache);
        return EvaluateNameExpression(input, tagCache);
    }
    case akCyrillicToTranslit:
        return cyrillicToTranslit(value);
    case akRegexReplace: {
        // A regex that did not compile is reported before use; an empty result from Apply means
        // its limit was reached and becomes an error as well.
        const QString error = regexActionError(*action.Regex);
        if (!error.isEmpty())
            throw EngineError(error);
        std::optional<QString> replaced = action.Regex->Apply(value);
        if (!replaced)
            throw EngineError(regexLimitMessage());
        return std::move(*replaced);
    }
    case akNone:
        break;
    }
    return value;
}

} // namespace

TActionResult applyActionParameters(const TActionParameters& action, bool isExtensionAction,
                                    const QString& currentValue, const TActionFile& file,
                                    TFileTagCache* tagCache,
                                    const TNameExpressionTemplate* expression) {
    // Both EngineError and any std::exception turn into a result that keeps currentValue and
    // carries the message, so callers never see an exception; success carries an empty error.
    try {
        return {transform(action, isExtensionAction, currentValue, file, tagCache, expression),
                QString()};
    } catch (const EngineError& e) {
        return {currentValue, e.message()};
    } catch (const std::exception& e) {
        // The message from what() is read in the local 8-bit encoding.
        return {currentValue, QString::fromLocal8Bit(e.what())};
    }
}

TActionResult ApplyAction(const QString& actionLine, bool isExtensionAction, int fileIndex,
                          const QString& currentValue, const QString& initialName,
                          const QString& initialExtension, const QString& filePath) {
    // The file has no folder places, so folder variables treat it as alone in its folder; the
    // action line is parsed again on every call.
    const TActionFile file{fileIndex, initialName, initialExtension, filePath};
    return applyActionParameters(readActionParameters(actionLine, isExtensionAction),
                                 isExtensionAction, currentValue, file);
}

} // namespace zentavo
