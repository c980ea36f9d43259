// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/action_kind.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zentavo {
class TZentavoProject;
}

// The action editor: one parameter panel for the kind of action being added or edited, the
// checks of its input, the action text it stands for, and the live preview window.
namespace zentavo::ui {

class IUserPrompts;
class TFrmPreview;
class TRegexPanel;

class TActionFrm : public QDialog {
    Q_OBJECT

public:
    TActionFrm(TZentavoProject& project, IUserPrompts& prompts, QWidget* parent = nullptr);
    ~TActionFrm() override;

    // The live preview window while it is open.
    QPointer<TFrmPreview> ActionPreviewFrm;
    // The edited action's position in its list; for a new action the number of actions there.
    int ActionIndex = 0;
    // The edited list is the extension list.
    bool ExtensionActions = false;

    // The kind being edited; setting one shows its panel alone and fits the dialog around it.
    TActionKind Action() const { return m_action; }
    void SetAction(TActionKind kind);

    // Fills the controls from an action text of the current kind.
    void DecodeAction(const QString& text);
    // The action text of the current kind from the controls.
    QString EncodeAction() const;
    // Opens, refreshes or closes the live preview as the "Preview" box says.
    void PreviewBtnClick();

    // Edits a multi-line expression (the expression builder); true on OK with text changed.
    std::function<bool(QWidget* parent, QString& text)> EditExpression;

public Q_SLOTS:
    // Checks the name part the panel gives for forbidden characters before closing.
    void accept() override;
    void done(int result) override;

private:
    QWidget* createExtPanel();
    QWidget* createSchemaPanel();
    QWidget* createReplacePanel();
    QWidget* createCutCharsPanel();
    QWidget* createExprPanel();
    QWidget* createRegexPanel();
    QWidget* visiblePanel() const;
    void parameterChanged();
    void updateSeparatorGroup();
    void updateOk();
    void editExpression();
    void closePreview();
    void showHelp();
    bool eventFilter(QObject* watched, QEvent* event) override;

    TZentavoProject& m_project;
    IUserPrompts& m_prompts;
    TActionKind m_action = akChangeExtension;
    bool m_decoding = false;

    QWidget* PnlExt = nullptr;
    QLabel* LblExt = nullptr;
    QLineEdit* EdtExt = nullptr;

    QWidget* PnlSchema = nullptr;
    QLineEdit* EdtSchema = nullptr;
    QRadioButton* RBtnReplace = nullptr;
    QRadioButton* RBtnPrefix = nullptr;
    QRadioButton* RBtnSuffix = nullptr;
    QGroupBox* GrpSeparator = nullptr;
    QRadioButton* RBtnNone = nullptr;
    QRadioButton* RBtnSpace = nullptr;
    QRadioButton* RBtnUnderscore = nullptr;
    QRadioButton* RBtnPeriod = nullptr;
    QRadioButton* RBtnOther = nullptr;
    QLineEdit* EdtOther = nullptr;

    QWidget* PnlReplace = nullptr;
    QLineEdit* EdtReplace1 = nullptr;
    QLineEdit* EdtReplace2 = nullptr;
    QCheckBox* ChkCaseSensitive = nullptr;

    QWidget* PnlCutChars = nullptr;
    QLineEdit* EdtCutChars = nullptr;

    QWidget* PnlExpr = nullptr;
    QLineEdit* EdtExpr = nullptr;

    TRegexPanel* PnlRegex = nullptr;

    QCheckBox* ChkPreview = nullptr;
    QPushButton* BtnOK = nullptr;
};

// The characters a name part must not contain, in the order the error message lists them.
QString forbiddenNameCharacters();
// Whether a cut count editor takes a typed character: digits, control characters and characters
// above code 255 do; every other character from code 32 to 255 does not.
bool cutCountAcceptsCharacter(QChar c);

} // namespace zentavo::ui
