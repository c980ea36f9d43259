// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// A plain multi-line editor for an expression text (the extended log's script): monospaced, with
// OK and Cancel.
namespace zentavo::ui {

class TScriptEditorDialog : public QDialog {
    Q_OBJECT

public:
    explicit TScriptEditorDialog(QWidget* parent = nullptr, const QString& text = QString());

    // The edited text, its lines ended by CR LF, with the blanks and line ends at its end removed.
    QString Text() const;

    // Edits text in the modal dialog over parent. On OK text takes the edited text (without the
    // blanks and line ends at its end) and the result is true; on Cancel text is left as it was.
    static bool Edit(QWidget* parent, QString& text);

private:
    QPlainTextEdit* m_editor = nullptr;
};

// The text without the blanks, tabs and line ends at its end; leading blanks are kept.
QString withoutTrailingBlanks(const QString& text);

} // namespace zentavo::ui
