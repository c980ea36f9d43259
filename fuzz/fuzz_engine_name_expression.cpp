// SPDX-License-Identifier: GPL-3.0-or-later
// An expression action read once for a whole list must give every file exactly what evaluating
// its substituted text gives: the same name or the same error. Input: the expression, the file
// number, the path, the initial and the current value, the folder's file number, file count and
// name, separated by zero bytes; the first byte picks whether line breaks are removed.
#include "engine/engine_error.h"
#include "engine/name_expression.h"
#include "engine/name_expression_template.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace zentavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    // The file functions would read whatever path an input names; they are not what this target
    // is about, so inputs that could reach them are left out.
    const QByteArray lower = bytes.toLower()
                                 .replace("<fileno>", "")
                                 .replace("<file_path>", "")
                                 .replace("<folder_fileno>", "")
                                 .replace("<folder_filecount>", "");
    if (lower.contains("file") || lower.contains("dir_") || lower.contains("mp3"))
        return 0;
    const QList<QByteArray> parts = bytes.split('\0');
    auto part = [&](qsizetype i) {
        return i < parts.size() ? QString::fromUtf8(parts[i]) : QString();
    };
    TNameExpressionInput input;
    input.Expression = part(0);
    input.FileNumber = part(1);
    // A folder that does not exist keeps every path away from real files.
    input.FilePath = QStringLiteral("/nonexistent-zentavo-fuzz/") + part(2);
    input.InitialValue = part(3);
    input.CurrentValue = part(4);
    input.FolderFileNumber = part(5);
    input.FolderFileCount = part(6);
    input.FolderName = part(7);
    input.RemoveLineBreaks = (data[0] & 1) != 0;

    const QString fromText = valueOrErrorText([&] { return EvaluateNameExpression(input); });
    const TNameExpressionTemplate prepared(input.Expression);
    if (valueOrErrorText([&] { return prepared.Evaluate(input); }) != fromText)
        std::abort();
    return 0;
}
