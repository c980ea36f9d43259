// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/expression_builder.h"

#include "calc/calculator.h"
#include "calc/expression_check.h"
#include "engine/name_expression.h"
#include "files/text_file.h"
#include "ui/dialogs/expression_items.h"
#include "ui/dialogs/expression_lexer.h"
#include "ui/dialogs/help_viewer.h"
#include "ui/services/icons.h"
#include "ui/services/user_prompts.h"
#include "ui/services/widget_hints.h"

#include "ui/dialogs/scintilla.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace zentavo::ui {

namespace {

// Builds the expression builder: a Scintilla editor with the expression lexer on top, and below it
// a row of operator buttons and tabbed lists of functions, operators and predefined expressions,
// whose items InsertItem puts at the caret. Edit runs the dialog modally and returns the trimmed
// text only after accept's calculator check passes. A failed check shows its message and selects
// the reported range. Scintilla positions are UTF-8 byte counts while QString offsets count
// characters, so CaretOffset, SelectRange and InsertItem convert between them. updateCommands
// keeps OK, Save, Undo and Redo in step after each change and command.
constexpr int kInitialWidth = 605;
constexpr int kInitialHeight = 460;
constexpr int kMinWidth = 600;
constexpr int kMinHeight = 460;
// With the splitter unable to collapse, the lists area never gets shorter than this.
constexpr int kLowerPartMinHeight = 120;
// Initial splitter heights: 200 for the editor, 170 for the lists area.
constexpr int kEditorHeight = 200;
constexpr int kLowerPartHeight = 170;
constexpr int kTabWidth = 2;

// Background for a brace and its match; unmatched braces keep the normal colours set below.
const QColor kMatchedBraceColor(0, 255, 255);

QString expressionFileFilter() {
    return QObject::tr("Text files (*.txt)") + QStringLiteral(";;") + QObject::tr("All files (*)");
}

// With setUtf8 on, Scintilla positions count UTF-8 bytes; "é" is one QString character but two
// bytes.
int utf8Length(QStringView text) {
    return int(text.toUtf8().size());
}

bool isF1(const QKeyEvent* key) {
    return key->key() == Qt::Key_F1;
}

} // namespace

TExprFrm::TExprFrm(IUserPrompts& prompts, QWidget* parent) : QDialog(parent), m_prompts(prompts) {
    setObjectName(QStringLiteral("ExprFrm"));
    setWindowTitle(tr("Expression builder"));
    setSizeGripEnabled(true);
    setMinimumSize(kMinWidth, kMinHeight);
    resize(kInitialWidth, kInitialHeight);

    auto* toolBar = new QToolBar;
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setIconSize(QSize(16, 16));
    // Each command gets a themed icon, an object name and a hint; the returned action lets the
    // caller keep the ones it enables and disables.
    auto addCommand = [&](const char* name, const char* icon, const QString& hint) {
        QAction* action = toolBar->addAction(themedIcon(QString::fromLatin1(icon)), hint);
        action->setObjectName(QString::fromLatin1(name));
        setHint(action, hint);
        return action;
    };
    QAction* open = addCommand("ActOpen", "document-open", tr("Load"));
    m_save = addCommand("ActSave", "document-save", tr("Save"));
    toolBar->addSeparator();
    m_undo = addCommand("ActUndo", "edit-undo", tr("Undo"));
    m_redo = addCommand("ActRedo", "edit-redo", tr("Redo"));
    QAction* clear = addCommand("ActClear", "edit-clear", tr("Clear"));

    m_editor = new QsciScintilla;
    m_editor->setObjectName(QStringLiteral("SynEdit"));
    // Turns on UTF-8 positions, which is why offsets are converted through utf8Length; new lines
    // are written as CRLF.
    m_editor->setUtf8(true);
    m_editor->setEolMode(QsciScintilla::EolWindows);
    m_editor->setMargins(0);
    m_editor->setTabWidth(kTabWidth);
    m_editor->setIndentationsUseTabs(false);
    m_editor->setFont(TSynKTZScriptSyn::EditorFont());
    m_editor->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    m_editor->setMatchedBraceBackgroundColor(kMatchedBraceColor);
    // Unmatched braces use the editor's normal paper and ink, so only matched pairs stand out.
    m_editor->setUnmatchedBraceBackgroundColor(m_editor->paper());
    m_editor->setUnmatchedBraceForegroundColor(m_editor->color());
    // The horizontal scroll bar appears only for lines wider than the editor.
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1);
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1);
    m_lexer = new TSynKTZScriptSyn(m_editor);
    m_lexer->SetKeywords(expressionKeywordText());
    m_editor->setLexer(m_lexer);
    // Lets eventFilter turn the editor's F1 key into Ctrl+F1 help.
    m_editor->installEventFilter(this);

    auto* lower = new QWidget;
    lower->setMinimumHeight(kLowerPartMinHeight);
    auto* operators = new QHBoxLayout;
    operators->setSpacing(1);
    for (const QString& op : expressionOperatorButtons()) {
        auto* button = new QToolButton;
        button->setText(op);
        button->setObjectName(QStringLiteral("BtnOperator_") + op);
        // The button takes no focus, so the editor keeps its selection, which InsertItem then
        // replaces with the operator.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, op] { InsertItem(op); });
        operators->addWidget(button);
    }
    operators->addStretch(1);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addLayout(operators);
    lowerLayout->addWidget(createLists(), 1);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_editor);
    splitter->addWidget(lower);
    // Extra height from resizing goes to the editor; the lists area keeps its height.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setSizes({kEditorHeight, kLowerPartHeight});

    m_ok = new QPushButton(tr("OK"));
    m_ok->setObjectName(QStringLiteral("BtnOK"));
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    auto* help = new QPushButton(tr("&Help"));
    help->setObjectName(QStringLiteral("BtnHelp"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 6);
    layout->addWidget(toolBar);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);

    connect(open, &QAction::triggered, this, &TExprFrm::openFile);
    connect(m_save, &QAction::triggered, this, &TExprFrm::saveFile);
    connect(m_undo, &QAction::triggered, this, [this] {
        m_editor->undo();
        updateCommands();
    });
    connect(m_redo, &QAction::triggered, this, [this] {
        m_editor->redo();
        updateCommands();
    });
    connect(clear, &QAction::triggered, this, &TExprFrm::clearText);
    // Every edit refreshes the enabled state of OK, Save, Undo and Redo.
    connect(m_editor, &QsciScintilla::textChanged, this, &TExprFrm::updateCommands);
    connect(m_ok, &QPushButton::clicked, this, &TExprFrm::accept);
    connect(cancel, &QPushButton::clicked, this, &TExprFrm::reject);
    connect(help, &QPushButton::clicked, this, &TExprFrm::showHelp);
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpKey, &QShortcut::activated, this, &TExprFrm::showHelp);
    // The editor starts empty, so OK and Save start disabled.
    updateCommands();
}

QWidget* TExprFrm::createLists() {
    m_functions = createList(QStringLiteral("LstFunctions"), expressionFunctionItems());
    m_operators = createList(QStringLiteral("LstOperators"), expressionOperatorItems());
    QStringList predefined;
    // The predefined list shows each entry's label; AddSelectedItem expands it into expression
    // text only when it is added.
    for (const TPredefinedExpression& item : predefinedExpressions())
        predefined.append(item.Item);
    m_predefined = createList(QStringLiteral("LstPredefined"), predefined);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("PageControl"));
    m_tabs->addTab(m_functions, tr("Available functions"));
    m_tabs->addTab(m_operators, tr("Operators"));
    m_tabs->addTab(m_predefined, tr("Predefined expressions"));
    // The metadata variables and metadata() say in one line what they give.
    m_description = new QLabel;
    m_description->setObjectName(QStringLiteral("LblItemDescription"));
    m_description->setWordWrap(true);
    // Only the function list gets tooltips, and the description label follows only the current
    // function.
    for (int row = 0; row < m_functions->count(); ++row) {
        QListWidgetItem* item = m_functions->item(row);
        item->setToolTip(expressionItemDescription(item->text()));
    }
    connect(m_functions, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        m_description->setText(item ? expressionItemDescription(item->text()) : QString());
    });

    m_add = new QPushButton(tr("Add"));
    m_add->setObjectName(QStringLiteral("BtnAdd"));
    m_add->setAutoDefault(false);
    // Add turns on once an item is pressed in any list and is never turned off again here;
    // AddSelectedItem still requires a selected current item.
    m_add->setEnabled(false);
    connect(m_add, &QPushButton::clicked, this, &TExprFrm::AddSelectedItem);

    auto* addColumn = new QVBoxLayout;
    addColumn->addWidget(m_add);
    addColumn->addStretch(1);
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(m_tabs, 1);
    listColumn->addWidget(m_description);
    layout->addLayout(listColumn, 1);
    layout->addLayout(addColumn);
    return box;
}

QListWidget* TExprFrm::createList(const QString& name, const QStringList& items) {
    auto* list = new QListWidget;
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->addItems(items);
    // The filter makes Enter in a list add its item instead of pressing OK.
    list->installEventFilter(this);
    // itemPressed comes from the mouse, so moving through a list by keyboard alone does not enable
    // Add.
    connect(list, &QListWidget::itemPressed, this, [this] { m_add->setEnabled(true); });
    connect(list, &QListWidget::itemDoubleClicked, this, &TExprFrm::AddSelectedItem);
    return list;
}

// On Cancel, text is left unchanged; on OK, it gets Text(), which trims trailing whitespace and,
// when trimLeadingBlanks is set, leading whitespace too.
bool TExprFrm::Edit(QWidget* owner, IUserPrompts& prompts, QString& text, bool trimLeadingBlanks) {
    TExprFrm dialog(prompts, owner);
    dialog.TrimLeadingBlanks = trimLeadingBlanks;
    dialog.SetText(text);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.Text();
    return true;
}

void TExprFrm::SetText(const QString& text) {
    m_editor->setText(text);
    // Line endings in the given text are made CRLF to match the editor's EOL mode.
    m_editor->convertEols(QsciScintilla::EolWindows);
    updateCommands();
}

// Example: "  a+b \r\n" gives "a+b" with TrimLeadingBlanks set and "  a+b" without it.
QString TExprFrm::Text() const {
    const QString text = m_editor->text();
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    qsizetype start = 0;
    if (TrimLeadingBlanks) {
        while (start < end && text.at(start).isSpace())
            ++start;
    }
    return text.sliced(start, end - start);
}

int TExprFrm::CaretOffset() const {
    // SCI_GETCURRENTPOS is a byte position; taking the text up to it and counting its QString size
    // gives the caret in characters.
    const long position = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    return int(m_editor->text(0, int(position)).size());
}

QString TExprFrm::SelectedText() const {
    return m_editor->selectedText();
}

// Both ends are clamped to the text, and a negative length collapses to a caret. For example, in
// "éa", offset 1 with length 1 selects bytes 2 to 3.
void TExprFrm::SelectRange(int offset, int length) {
    const QString text = m_editor->text();
    const qsizetype from = std::clamp<qsizetype>(offset, 0, text.size());
    const qsizetype to = std::clamp<qsizetype>(qsizetype(offset) + length, from, text.size());
    const int anchor = utf8Length(QStringView(text).first(from));
    const int caret = utf8Length(QStringView(text).first(to));
    m_editor->SendScintilla(QsciScintillaBase::SCI_SETSEL, anchor, caret);
}

void TExprFrm::AddSelectedItem() {
    auto* list = qobject_cast<QListWidget*>(m_tabs->currentWidget());
    if (!list || !list->currentItem() || !list->currentItem()->isSelected())
        return;
    QString item = list->currentItem()->text();
    // Predefined entries are expanded using the date pattern derived from the locale's short date
    // format.
    if (list == m_predefined)
        item = predefinedExpressionText(
            item, expressionDatePattern(QLocale().dateFormat(QLocale::ShortFormat)));
    InsertItem(item);
}

void TExprFrm::InsertItem(const QString& item) {
    // expressionInsertion works from the whole text and the caret in characters, and returns the
    // text to insert plus where the caret goes within it.
    const TExpressionInsertion insertion =
        expressionInsertion(m_editor->text(), CaretOffset(), item);
    const long start = m_editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    // The replacement is one undo step, so a single Undo removes the whole insertion.
    m_editor->beginUndoAction();
    m_editor->replaceSelectedText(insertion.Text);
    m_editor->endUndoAction();
    // The caret lands at the selection start plus the byte length of the inserted text up to
    // insertion.CaretOffset.
    const int caret =
        int(start) + utf8Length(QStringView(insertion.Text).first(insertion.CaretOffset));
    m_editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, caret);
    m_editor->setFocus();
    updateCommands();
}

void TExprFrm::accept() {
    // A fresh calculator, set up for name expressions, checks the full editor text, not the
    // trimmed result of Text().
    TKtCalculator calculator;
    setUpNameCalculator(calculator);
    const QString text = m_editor->text();
    const ExpressionCheckResult check = calculator.CheckExpression(text);
    if (check.ok) {
        QDialog::accept();
        return;
    }
    m_prompts.ShowError(check.message);
    // A failure keeps the dialog open and either selects the reported range or leaves the caret
    // where it is, as an empty selection.
    if (check.offset >= 0)
        SelectRange(check.offset, check.length);
    else
        SelectRange(CaretOffset(), 0);
    m_editor->setFocus();
}

void TExprFrm::updateCommands() {
    // Whitespace-only text disables OK and Save.
    const bool hasText = !m_editor->text().trimmed().isEmpty();
    m_ok->setEnabled(hasText);
    m_save->setEnabled(hasText);
    m_undo->setEnabled(m_editor->isUndoAvailable());
    m_redo->setEnabled(m_editor->isRedoAvailable());
}

void TExprFrm::openFile() {
    const QString file = m_prompts.AskOpenFileName(tr("Load"), QString(), expressionFileFilter(),
                                                   QStringLiteral("txt"));
    if (file.isEmpty())
        return;
    QString text;
    if (!readTextFile(file, text)) {
        m_prompts.ShowError(tr("Unable to load file\r\n'%1'.").arg(file));
        return;
    }
    SetText(text);
}

void TExprFrm::saveFile() {
    const QString file = m_prompts.AskSaveFileName(tr("Save"), QString(), expressionFileFilter(),
                                                   QStringLiteral("txt"));
    if (file.isEmpty())
        return;
    QString error;
    // Saves the untrimmed editor text as UTF-8 and shows the writer's error message on failure.
    if (!writeTextFile(file, platform::TextEncoding::Utf8, m_editor->text(), &error))
        m_prompts.ShowError(error);
}

void TExprFrm::clearText() {
    // Clearing is one undo step, so Undo brings the text back.
    m_editor->beginUndoAction();
    m_editor->selectAll();
    m_editor->removeSelectedText();
    m_editor->endUndoAction();
    updateCommands();
}

void TExprFrm::showHelp() {
    THelpViewer::ShowTopic(this, m_prompts, QStringLiteral("expression-functions"));
}

void TExprFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show selects all the text and focuses the editor; showing the dialog again
    // keeps the current selection.
    if (m_shown)
        return;
    m_shown = true;
    m_editor->selectAll();
    m_editor->setFocus();
}

bool TExprFrm::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_editor && isF1(key)) {
        // In the editor the help key is Ctrl+F1; F1 alone does nothing there.
        if (type == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (key->modifiers() & Qt::ControlModifier)
            showHelp();
        return true;
    }
    // Enter in any of the lists adds the selected item and is consumed, so OK is not pressed.
    if (type == QEvent::KeyPress && qobject_cast<QListWidget*>(watched) &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        AddSelectedItem();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zentavo::ui
