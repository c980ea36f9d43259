// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/folder_places.h"

#include <QChar>
#include <QString>

#include <functional>

// Expressions that compute a name part, an extension part or a line of the extended log.
namespace zentavo {

class TFileTagCache;
class TKtCalculator;

// The inputs of one evaluation. For an action: the source path, the value the action works on,
// the value before any action, and the file number (position + 1). For the extended log: the
// target path, the target path, the source path, and the file number. The folder values are the
// same for both: where the source file stands among the list's files of its folder.
struct TNameExpressionInput {
    QString Expression; // still in its one-line form
    QString FilePath;
    QString CurrentValue;
    QString InitialValue;
    QString FileNumber;
    QString FolderFileNumber;
    QString FolderFileCount;
    QString FolderName;

    // The folder values of the place.
    void SetFolder(const TFolderPlace& place) {
        FolderFileNumber = QString::number(place.FileNumber);
        FolderFileCount = QString::number(place.FileCount);
        FolderName = place.FolderName;
    }
    // Set for actions: CR, LF and TAB are removed from the result.
    bool RemoveLineBreaks = true;
};

// The value of the expression after the file variables have been substituted; the current value
// when the expression is empty. Tags are read through the cache when one is given (else the file
// is read for this call). Throws EngineError "Unable to process expression:\r\n%s." with the
// substituted text when the calculator reports an error, a cancellation or no result.
QString EvaluateNameExpression(const TNameExpressionInput& input,
                               TFileTagCache* tagCache = nullptr);

// The expression text with the file variables substituted, as the calculator receives it; tags
// are read as EvaluateNameExpression reads them. Never throws.
QString substituteNameVariables(const TNameExpressionInput& input, TFileTagCache* tagCache);

// A calculator set up as every name expression is evaluated with.
void setUpNameCalculator(TKtCalculator& calculator);

// What the calculator's answer makes of a name expression: the result with the user's decimal
// separator in floats (and without CR, LF and TAB when asked). Throws EngineError with the
// substituted text, built only then, when the answer is an error, a cancellation or no result.
QString nameExpressionValue(QString result, bool cancel, QChar resultType, bool removeLineBreaks,
                            const std::function<QString()>& substitutedText);

} // namespace zentavo
