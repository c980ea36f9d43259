// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The modeless find dialog of the window's grids: the text, whole word, match case, the
// direction, "Find Next" and "Cancel". It only collects the search; whoever opened it searches
// when FindNext is emitted.
namespace zentavo::ui {

class TFindDialog : public QDialog {
    Q_OBJECT

public:
    explicit TFindDialog(QWidget* parent = nullptr);

    QString FindText() const;
    void SetFindText(const QString& text);
    bool MatchCase() const;
    bool WholeWord() const;
    // Down (the default) or up.
    bool Down() const;
    void SetDown(bool down);

Q_SIGNALS:
    // "Find Next" was pressed (or Enter) with a non-empty text.
    void FindNext();

private:
    QLineEdit* m_text = nullptr;
    QCheckBox* m_wholeWord = nullptr;
    QCheckBox* m_matchCase = nullptr;
    QRadioButton* m_up = nullptr;
    QRadioButton* m_down = nullptr;
    QPushButton* m_findNext = nullptr;
};

} // namespace zentavo::ui
