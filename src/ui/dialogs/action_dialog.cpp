// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/action_dialog.h"

#include "engine/action_editor_fields.h"
#include "engine/one_line_form.h"
#include "project/zentavo_project.h"
#include "ui/dialogs/expression_builder.h"
#include "ui/dialogs/help_viewer.h"
#include "ui/dialogs/preview_window.h"
#include "ui/dialogs/regex_panel.h"
#include "ui/services/user_prompts.h"
#include "ui/services/widget_hints.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace zentavo::ui {

namespace {

// Builds the action editor with one hidden parameter panel per group of action kinds; SetAction
// shows only the panel that visiblePanel picks for m_action. DecodeAction fills the controls from
// an action line through decodeActionLine. EncodeAction starts from default fields, copies in the
// current kind's controls and passes them to encodeActionLine. The line edits and checkable
// buttons found at construction, except Preview, all call parameterChanged, which refreshes the
// separator group, the OK button and any open preview. m_decoding mutes that while DecodeAction
// sets many controls at once, and done, the destructor and unchecking Preview all close the
// preview window.
constexpr int kMargin = 8;
constexpr int kPanelWidth = 400;
constexpr int kOtherSeparatorWidth = 60;
// EdtExt is capped at this length only for the change-extension kind; the prefix and suffix kinds
// lift the cap to 32767.
constexpr int kExtensionMaxLength = 20;
// EdtCutChars holds at most five characters, so a typed count can reach 99999.
constexpr int kCutCharsMaxLength = 5;
// Initial size of the preview window, which opens beside the dialog's right edge.
constexpr int kPreviewWidth = 400;
constexpr int kPreviewHeight = 80;

// Creates an unparented line edit with an object name; adding it to a layout installed on a widget
// later reparents it.
QLineEdit* lineEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QRadioButton* radio(const char* name, const QString& text) {
    auto* button = new QRadioButton(text);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Copies the disabled-group text colour into the label's normal palette, so the note looks greyed
// while the label stays enabled.
QLabel* greyNote(const QString& text) {
    auto* label = new QLabel(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Disabled, QPalette::WindowText));
    label->setPalette(palette);
    return label;
}

// Every parameter panel starts hidden and at least kPanelWidth wide, so the fixed-size dialog does
// not shrink below that width whichever panel is shown.
QWidget* panel(const char* name) {
    auto* widget = new QWidget;
    widget->setObjectName(QString::fromLatin1(name));
    widget->setMinimumWidth(kPanelWidth);
    widget->hide();
    return widget;
}

// Whitespace-only text counts as empty: "  " is blank, " a" is not.
bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace

// accept checks the name part against each of these characters and lists them, space-separated, in
// its error.
QString forbiddenNameCharacters() {
    return QStringLiteral("/|<>\":*?");
}

// Control characters pass, so keys whose text is one are not swallowed; for example '7' (55)
// passes, 'a' (97) is blocked, and a CJK character above 255 passes.
bool cutCountAcceptsCharacter(QChar c) {
    const char16_t code = c.unicode();
    return code < 32 || code > 255 || (code >= u'0' && code <= u'9');
}

// EditExpression defaults to the expression builder with leading blanks trimmed; a caller may
// replace it before the "..." button is used.
TActionFrm::TActionFrm(TZentavoProject& project, IUserPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_project(project), m_prompts(prompts) {
    setObjectName(QStringLiteral("ActionFrm"));
    EditExpression = [this](QWidget* owner, QString& text) {
        return TExprFrm::Edit(owner, m_prompts, text, true);
    };

    ChkPreview = new QCheckBox(tr("Preview"));
    ChkPreview->setObjectName(QStringLiteral("ChkPreview"));
    BtnOK = new QPushButton(tr("OK"));
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    // OK stays disabled until updateOk finds the current panel's input acceptable.
    BtnOK->setEnabled(false);
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    // Cancel and Help are not auto-default, so focusing them does not take the default role from
    // OK.
    cancel->setAutoDefault(false);
    auto* help = new QPushButton(tr("&Help"));
    help->setObjectName(QStringLiteral("BtnHelp"));
    help->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOK);
    buttons->addWidget(cancel);
    buttons->addWidget(help);

    // The panel of the kind on top, the preview box below it, then the buttons, a check box's
    // height further down; the dialog is as high as that.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    // Spacing is zero because each panel adds its own bottom margin of kMargin.
    layout->setSpacing(0);
    // All six panels sit in the layout at once; a hidden widget takes no room in a Qt layout, so
    // only the shown panel sets the height.
    for (QWidget* pnl : {createExtPanel(), createSchemaPanel(), createReplacePanel(),
                         createCutCharsPanel(), createExprPanel(), createRegexPanel()})
        layout->addWidget(pnl);
    layout->addWidget(ChkPreview);
    layout->addSpacing(ChkPreview->sizeHint().height() + kMargin);
    layout->addLayout(buttons);
    // The dialog is fixed to the layout's size hint, which is recomputed when SetAction swaps
    // panels, so the dialog resizes itself and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Toggling Preview opens or closes the preview window through PreviewBtnClick.
    connect(ChkPreview, &QCheckBox::toggled, this, &TActionFrm::PreviewBtnClick);
    connect(BtnOK, &QPushButton::clicked, this, &TActionFrm::accept);
    connect(cancel, &QPushButton::clicked, this, &TActionFrm::reject);
    connect(help, &QPushButton::clicked, this, &TActionFrm::showHelp);
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpKey, &QShortcut::activated, this, &TActionFrm::showHelp);

    // Runs after every panel exists; findChildren searches recursively, so line edits and
    // checkable buttons inside the regex panel are connected too.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, &TActionFrm::parameterChanged);
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        // Preview has its own handler, and plain push buttons such as OK, Cancel, Help and "..."
        // are not checkable, so none of them triggers a parameter refresh.
        if (button != ChkPreview && button->isCheckable())
            connect(button, &QAbstractButton::toggled, this, &TActionFrm::parameterChanged);
    }
    // Runs while m_action is still akChangeExtension, so every control starts from what
    // decodeActionLine gives for empty text; DecodeAction ends in parameterChanged, which needs
    // GrpSeparator and BtnOK, both built by now.
    DecodeAction(QString());
    SetAction(akChangeExtension);
}

// The preview is a child of the dialog; closing it here disconnects it first, so its destroyed
// handler never runs during teardown.
TActionFrm::~TActionFrm() {
    closePreview();
}

// One panel serves the extension, prefix and suffix kinds; SetAction relabels it and changes the
// edit's length cap.
QWidget* TActionFrm::createExtPanel() {
    PnlExt = panel("PnlExt");
    LblExt = new QLabel(tr("Extension:"));
    EdtExt = lineEdit("EdtExt");
    LblExt->setBuddy(EdtExt);
    auto* layout = new QVBoxLayout(PnlExt);
    layout->setContentsMargins(0, 0, 0, kMargin);
    layout->addWidget(LblExt);
    layout->addWidget(EdtExt);
    return PnlExt;
}

QWidget* TActionFrm::createSchemaPanel() {
    PnlSchema = panel("PnlSchema");
    EdtSchema = lineEdit("EdtSchema");
    auto* schemaLabel = new QLabel(tr("Enumeration schema:"));
    schemaLabel->setBuddy(EdtSchema);

    auto* applying = new QGroupBox(tr("Schema applying"));
    applying->setObjectName(QStringLiteral("GrpApplying"));
    RBtnReplace = radio("RBtnReplace", tr("Replace file name with schema"));
    RBtnPrefix = radio("RBtnPrefix", tr("Use schema as prefix"));
    RBtnSuffix = radio("RBtnSuffix", tr("Use schema as suffix"));
    auto* applyingLayout = new QGridLayout(applying);
    // Each apply mode pairs its radio with a greyed example in the same grid row, in row order
    // Replace, Prefix, Suffix.
    const struct {
        QRadioButton* button;
        const char* example;
    } modes[] = {
        {RBtnReplace, "<filename>.<ext>  ->  <schema>.<ext>"},
        {RBtnPrefix, "<filename>.<ext>  ->  <schema><filename>.<ext>"},
        {RBtnSuffix, "<filename>.<ext>  ->  <filename><schema>.<ext>"},
    };
    int row = 0;
    for (const auto& mode : modes) {
        applyingLayout->addWidget(mode.button, row, 0);
        applyingLayout->addWidget(greyNote(QString::fromLatin1(mode.example)), row++, 1);
    }
    // The button group makes the three apply radios exclusive as one set, apart from the separator
    // radios.
    auto* applyingGroup = new QButtonGroup(applying);
    for (const auto& mode : modes)
        applyingGroup->addButton(mode.button);

    GrpSeparator = new QGroupBox(tr("Schema separator"));
    GrpSeparator->setObjectName(QStringLiteral("GrpSeparator"));
    RBtnNone = radio("RBtnNone", tr("None"));
    RBtnSpace = radio("RBtnSpace", tr("Space"));
    RBtnUnderscore = radio("RBtnUnderscore", tr("Underscore"));
    RBtnPeriod = radio("RBtnPeriod", tr("Period"));
    RBtnOther = radio("RBtnOther", tr("Other:"));
    EdtOther = lineEdit("EdtOther");
    EdtOther->setMinimumWidth(kOtherSeparatorWidth);
    auto* separatorGroup = new QButtonGroup(GrpSeparator);
    auto* separatorLayout = new QHBoxLayout(GrpSeparator);
    for (QRadioButton* button : {RBtnNone, RBtnSpace, RBtnUnderscore, RBtnPeriod, RBtnOther}) {
        separatorGroup->addButton(button);
        separatorLayout->addWidget(button);
    }
    // The Other edit takes the row's spare width.
    separatorLayout->addWidget(EdtOther, 1);
    // Uses clicked rather than toggled, so DecodeAction checking Other in code does not move the
    // focus.
    connect(RBtnOther, &QRadioButton::clicked, this, [this] { EdtOther->setFocus(); });

    auto* layout = new QGridLayout(PnlSchema);
    layout->setContentsMargins(0, 0, 0, kMargin);
    layout->addWidget(schemaLabel, 0, 0);
    layout->addWidget(EdtSchema, 0, 1);
    layout->addWidget(greyNote(tr("examples: 001, 0145, ##24, etc.")), 1, 1);
    layout->addWidget(applying, 2, 0, 1, 2);
    layout->addWidget(GrpSeparator, 3, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    return PnlSchema;
}

QWidget* TActionFrm::createReplacePanel() {
    PnlReplace = panel("PnlReplace");
    EdtReplace1 = lineEdit("EdtReplace1");
    EdtReplace2 = lineEdit("EdtReplace2");
    ChkCaseSensitive = new QCheckBox(tr("Case sensitive"));
    ChkCaseSensitive->setObjectName(QStringLiteral("ChkCaseSensitive"));
    auto* layout = new QGridLayout(PnlReplace);
    layout->setContentsMargins(0, 0, 0, kMargin);
    layout->addWidget(new QLabel(tr("Text to replace:")), 0, 0);
    layout->addWidget(EdtReplace1, 0, 1);
    layout->addWidget(new QLabel(tr("Replace with:")), 1, 0);
    layout->addWidget(EdtReplace2, 1, 1);
    layout->addWidget(ChkCaseSensitive, 2, 1);
    layout->setColumnStretch(1, 1);
    return PnlReplace;
}

QWidget* TActionFrm::createCutCharsPanel() {
    PnlCutChars = panel("PnlCutChars");
    EdtCutChars = lineEdit("EdtCutChars");
    EdtCutChars->setMaxLength(kCutCharsMaxLength);
    // eventFilter drops keys whose text is not an acceptable count character.
    EdtCutChars->installEventFilter(this);
    auto* layout = new QHBoxLayout(PnlCutChars);
    layout->setContentsMargins(0, 0, 0, kMargin);
    layout->addWidget(new QLabel(tr("Number of characters to cut:")));
    layout->addWidget(EdtCutChars);
    layout->addStretch(1);
    return PnlCutChars;
}

QWidget* TActionFrm::createExprPanel() {
    PnlExpr = panel("PnlExpr");
    EdtExpr = lineEdit("EdtExpr");
    auto* builder = new QToolButton;
    builder->setObjectName(QStringLiteral("BtnExpression"));
    builder->setText(QStringLiteral("..."));
    setHint(builder, tr("Expression builder"));
    // The "..." button opens the builder on the current expression through editExpression.
    connect(builder, &QToolButton::clicked, this, &TActionFrm::editExpression);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(EdtExpr, 1);
    row->addWidget(builder);
    auto* layout = new QVBoxLayout(PnlExpr);
    layout->setContentsMargins(0, 0, 0, kMargin);
    layout->addWidget(new QLabel(tr("Expression:")));
    layout->addLayout(row);
    return PnlExpr;
}

QWidget* TActionFrm::createRegexPanel() {
    // The regex panel gets the same hidden start and minimum width that panel() gives the others.
    PnlRegex = new TRegexPanel;
    PnlRegex->setObjectName(QStringLiteral("PnlRegex"));
    PnlRegex->setMinimumWidth(kPanelWidth);
    PnlRegex->hide();
    return PnlRegex;
}

// Hides every panel, relabels the shared text panel for the three kinds that use it, then shows
// the panel visiblePanel picks; a kind with no panel leaves all hidden. Control contents are kept,
// but QLineEdit::setMaxLength truncates longer text, so switching to akChangeExtension cuts EdtExt
// to 20 characters. Separator and OK state are refreshed because both depend on the kind.
void TActionFrm::SetAction(TActionKind kind) {
    m_action = kind;
    for (QWidget* pnl :
         {PnlExt, PnlSchema, PnlReplace, PnlCutChars, PnlExpr, static_cast<QWidget*>(PnlRegex)})
        pnl->hide();
    if (kind == akChangeExtension || kind == akAddPrefix || kind == akAddSuffix) {
        LblExt->setText(kind == akAddPrefix   ? tr("Prefix:")
                        : kind == akAddSuffix ? tr("Suffix:")
                                              : tr("Extension:"));
        EdtExt->setMaxLength(kind == akChangeExtension ? kExtensionMaxLength : 32767);
    }
    if (QWidget* shown = visiblePanel())
        shown->show();
    updateSeparatorGroup();
    updateOk();
}

// Maps each kind to its panel; the extension, prefix and suffix kinds share PnlExt, both cut kinds
// share PnlCutChars, and any other kind gets nullptr.
QWidget* TActionFrm::visiblePanel() const {
    switch (m_action) {
    case akChangeExtension:
    case akAddPrefix:
    case akAddSuffix:
        return PnlExt;
    case akUseNumericSchema:
        return PnlSchema;
    case akReplaceSubstring:
        return PnlReplace;
    case akCutPrefix:
    case akCutSuffix:
        return PnlCutChars;
    case akExpression:
        return PnlExpr;
    case akRegexReplace:
        return PnlRegex;
    default:
        return nullptr;
    }
}

void TActionFrm::DecodeAction(const QString& text) {
    // The text is read as m_action, so when the kind changes SetAction must come before
    // DecodeAction.
    const TActionEditorFields fields = decodeActionLine(text, m_action);
    // Set while many controls change so each setText or setChecked does not refresh on its own;
    // one parameterChanged call follows at the end.
    m_decoding = true;
    switch (m_action) {
    case akChangeExtension:
        EdtExt->setText(fields.Extension);
        break;
    case akAddPrefix:
    case akAddSuffix:
        EdtExt->setText(fields.Text);
        break;
    case akReplaceSubstring:
        EdtReplace1->setText(fields.SearchText);
        EdtReplace2->setText(fields.Replacement);
        ChkCaseSensitive->setChecked(fields.CaseSensitive);
        break;
    case akCutPrefix:
    case akCutSuffix:
        EdtCutChars->setText(fields.Count);
        break;
    case akExpression:
        EdtExpr->setText(fields.Expression);
        break;
    case akRegexReplace:
        PnlRegex->SetFields(fields.Regex);
        break;
    default:
        break;
    }
    // The schema panel shows its defaults for every other kind.
    EdtSchema->setText(fields.Schema);
    (fields.Mode == smPrefix   ? RBtnPrefix
     : fields.Mode == smSuffix ? RBtnSuffix
                               : RBtnReplace)
        ->setChecked(true);
    // fields.Separator is an index into this array, so separator values must follow the order
    // None, Space, Underscore, Period, Other.
    QRadioButton* separators[] = {RBtnNone, RBtnSpace, RBtnUnderscore, RBtnPeriod, RBtnOther};
    separators[fields.Separator]->setChecked(true);
    EdtOther->setText(fields.OtherSeparator);
    m_decoding = false;
    parameterChanged();
}

QString TActionFrm::EncodeAction() const {
    // Only the current kind's fields differ from the defaults; the others keep default values.
    TActionEditorFields fields = defaultActionEditorFields();
    switch (m_action) {
    case akChangeExtension:
        fields.Extension = EdtExt->text();
        break;
    case akAddPrefix:
    case akAddSuffix:
        fields.Text = EdtExt->text();
        break;
    case akUseNumericSchema: {
        // The schema is trimmed, while every other text is stored as typed.
        fields.Schema = EdtSchema->text().trimmed();
        // Replace is the fallback when neither Prefix nor Suffix is checked, and None is the
        // separator fallback below.
        fields.Mode = RBtnPrefix->isChecked()   ? smPrefix
                      : RBtnSuffix->isChecked() ? smSuffix
                                                : smReplace;
        fields.Separator = RBtnSpace->isChecked()        ? scSpace
                           : RBtnUnderscore->isChecked() ? scUnderscore
                           : RBtnPeriod->isChecked()     ? scPeriod
                           : RBtnOther->isChecked()      ? scOther
                                                         : scNone;
        fields.OtherSeparator = EdtOther->text();
        break;
    }
    case akReplaceSubstring:
        fields.SearchText = EdtReplace1->text();
        fields.Replacement = EdtReplace2->text();
        fields.CaseSensitive = ChkCaseSensitive->isChecked();
        break;
    case akCutPrefix:
    case akCutSuffix:
        fields.Count = EdtCutChars->text();
        break;
    case akExpression:
        fields.Expression = EdtExpr->text();
        break;
    case akRegexReplace:
        fields.Regex = PnlRegex->Fields();
        break;
    default:
        break;
    }
    return encodeActionLine(m_action, fields);
}

// Ignored during DecodeAction; otherwise refreshes the separator group before OK, because the
// schema check reads whether EdtOther is enabled.
void TActionFrm::parameterChanged() {
    if (m_decoding)
        return;
    updateSeparatorGroup();
    updateOk();
    // An open preview is redrawn with the new action text; a closed one stays closed.
    if (ActionPreviewFrm)
        PreviewBtnClick();
}

// A separator only matters when the schema is added to the name, so with Replace the whole group
// is disabled, and the Other edit is enabled only with Prefix or Suffix plus Other checked.
void TActionFrm::updateSeparatorGroup() {
    const bool separated = RBtnPrefix->isChecked() || RBtnSuffix->isChecked();
    GrpSeparator->setEnabled(separated);
    EdtOther->setEnabled(separated && RBtnOther->isChecked());
}

// Most kinds need non-blank text. The replace kind needs only non-empty search text, so a single
// space enables OK. The schema kind also needs Other text when that edit is enabled, and the regex
// panel decides for itself.
void TActionFrm::updateOk() {
    bool ok = false;
    switch (m_action) {
    case akExpression:
        ok = !isBlank(EdtExpr->text());
        break;
    case akCutPrefix:
    case akCutSuffix:
        ok = !isBlank(EdtCutChars->text());
        break;
    case akChangeExtension:
    case akAddPrefix:
    case akAddSuffix:
        ok = !isBlank(EdtExt->text());
        break;
    case akReplaceSubstring:
        ok = !EdtReplace1->text().isEmpty();
        break;
    case akUseNumericSchema:
        ok = !isBlank(EdtSchema->text()) && !(EdtOther->isEnabled() && EdtOther->text().isEmpty());
        break;
    case akRegexReplace:
        ok = PnlRegex->CheckRule();
        break;
    default:
        break;
    }
    BtnOK->setEnabled(ok);
}

// Returns early if OK is disabled. It then picks the edit whose text goes into file names: the
// replacement, the regex replacement, the extension, prefix or suffix text, or the Other
// separator. A disabled edit is skipped; for example, with Replace mode the Other separator goes
// unchecked.
void TActionFrm::accept() {
    if (!BtnOK->isEnabled())
        return;
    QLineEdit* checked = nullptr;
    if (m_action == akReplaceSubstring)
        checked = EdtReplace2;
    else if (m_action == akRegexReplace)
        checked = PnlRegex->ReplacementEdit();
    else if (visiblePanel() == PnlExt)
        checked = EdtExt;
    else if (m_action == akUseNumericSchema)
        checked = EdtOther;
    if (checked && checked->isEnabled()) {
        const QString forbidden = forbiddenNameCharacters();
        const QString text = checked->text();
        // For example, prefix "a:b" contains ':', so the error lists every forbidden character,
        // focus returns to the edit and the dialog stays open.
        if (std::any_of(forbidden.begin(), forbidden.end(),
                        [&text](QChar c) { return text.contains(c); })) {
            QStringList listed;
            for (QChar c : forbidden)
                listed.append(QString(c));
            m_prompts.ShowError(tr("File names must not contain the following characters: \r\n%1")
                                    .arg(listed.join(QLatin1Char(' '))));
            checked->setFocus();
            return;
        }
    }
    QDialog::accept();
}

// accept, reject and closing the window all end here, so the preview closes with the dialog on
// every path.
void TActionFrm::done(int result) {
    closePreview();
    QDialog::done(result);
}

void TActionFrm::PreviewBtnClick() {
    if (!ChkPreview->isChecked()) {
        closePreview();
        return;
    }
    const QStringList& files = m_project.FileList();
    // Without files, the error is shown and Preview is unchecked under a signal blocker, so
    // toggled does not call back into this method.
    if (files.isEmpty()) {
        m_prompts.ShowError(
            tr("Cannot generate the preview without files. Please add files to the project."));
        const QSignalBlocker blocker(ChkPreview);
        ChkPreview->setChecked(false);
        return;
    }
    const QString text = EncodeAction();
    int fileIndex = -1;
    const bool isNew = !ActionPreviewFrm;
    if (isNew) {
        ActionPreviewFrm = new TFrmPreview(m_project, this);
        // A new window is set to PreviewType 2, given the edited position and list, and placed
        // kMargin to the right of the dialog's frame.
        ActionPreviewFrm->PreviewType = 2;
        ActionPreviewFrm->ActionIndex = ActionIndex;
        ActionPreviewFrm->ExtensionPreview = ExtensionActions;
        ActionPreviewFrm->resize(kPreviewWidth, kPreviewHeight);
        ActionPreviewFrm->move(frameGeometry().topRight() + QPoint(kMargin, 0));
        // If the preview window is destroyed other than through closePreview, Preview is unchecked
        // silently; the QPointer ActionPreviewFrm becomes null on its own.
        connect(ActionPreviewFrm, &QObject::destroyed, this, [this] {
            const QSignalBlocker blocker(ChkPreview);
            ChkPreview->setChecked(false);
        });
    } else {
        // The file shown stays, unless it left the list.
        const int current = ActionPreviewFrm->CurrentFileIndex;
        // Example: with files a, b, c and b shown at index 1, removing a leaves c at index 1, so
        // indexOf finds b at 0; if b itself is removed, indexOf gives -1 and the preview falls
        // back to the first file.
        if (current >= 0 && current < files.size() &&
            files.at(current) == ActionPreviewFrm->CurrentFileName)
            fileIndex = current;
        else
            fileIndex = int(files.indexOf(ActionPreviewFrm->CurrentFileName));
    }
    if (fileIndex < 0)
        fileIndex = 0;
    ActionPreviewFrm->ShowActionPreview(QString(), text, fileIndex, isNew);
    if (ActionPreviewFrm->isHidden())
        ActionPreviewFrm->show();
}

// The pointer is cleared before the delete so re-entrant calls find no preview. The disconnect
// keeps the destroyed handler from running, and the blocked uncheck keeps toggled from calling
// PreviewBtnClick again.
void TActionFrm::closePreview() {
    if (!ActionPreviewFrm)
        return;
    TFrmPreview* preview = ActionPreviewFrm;
    ActionPreviewFrm = nullptr;
    preview->disconnect(this);
    delete preview;
    const QSignalBlocker blocker(ChkPreview);
    ChkPreview->setChecked(false);
}

void TActionFrm::editExpression() {
    // EdtExpr holds the expression on one line; FromOneLine turns it into multi-line text for the
    // builder, and ToOneLine turns it back after OK.
    QString text = FromOneLine(EdtExpr->text());
    // Nothing changes if no editor is set or the editor returns false.
    if (!EditExpression || !EditExpression(this, text))
        return;
    EdtExpr->setText(ToOneLine(text));
    if (ActionPreviewFrm)
        PreviewBtnClick();
}

void TActionFrm::showHelp() {
    THelpViewer::ShowTopic(this, m_prompts, QStringLiteral("renaming-actions"));
}

bool TActionFrm::eventFilter(QObject* watched, QEvent* event) {
    // Only typed key text on EdtCutChars is checked; keys with no text, such as arrows, pass. Text
    // set by a paste or by setText does not go through this character test.
    if (watched == EdtCutChars && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty() && !cutCountAcceptsCharacter(text.front()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zentavo::ui
