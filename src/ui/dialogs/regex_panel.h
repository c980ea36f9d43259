// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/regex_action.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;

// The action editor's panel of "Replace by regular expression": the pattern, the replacement,
// the three options, and the pattern's or the replacement's error as the user types.
namespace zentavo::ui {

class TRegexPanel : public QWidget {
    Q_OBJECT

public:
    explicit TRegexPanel(QWidget* parent = nullptr);

    TRegexActionFields Fields() const;
    void SetFields(const TRegexActionFields& fields);

    // Compiles the pattern and parses the replacement, shows the error (the library's message
    // with its position, the pattern's text red) or hides it; true when the rule can run. An
    // empty pattern is not valid but shows no error.
    bool CheckRule();

    // The edit of the replacement, which the editor checks for characters a name cannot hold.
    QLineEdit* ReplacementEdit() const { return EdtRegexReplacement; }

private:
    QLineEdit* EdtRegexPattern = nullptr;
    QLineEdit* EdtRegexReplacement = nullptr;
    QCheckBox* ChkRegexCase = nullptr;
    QCheckBox* ChkRegexFirst = nullptr;
    QCheckBox* ChkRegexWhole = nullptr;
    QLabel* LblRegexError = nullptr;
};

} // namespace zentavo::ui
