// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/progress_dialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace zentavo::ui {

namespace {

// Width of the text lines. The labels keep it whatever they show, so the dialog does not jump
// from file to file; long paths are shortened in the middle to fit it.
constexpr int kLineWidth = 456;

} // namespace

TProgressFrm::TProgressFrm(QWidget* parent) : QDialog(parent) {
    setModal(false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 5; ++i) {
        QLabel* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblLine%1").arg(i + 1));
        // Paths may hold "<" or "&": never read them as markup.
        label->setTextFormat(Qt::PlainText);
        label->setFixedWidth(kLineWidth);
        // An empty line keeps its height, so the rows below it stay in place.
        label->setMinimumHeight(label->fontMetrics().height());
        m_lines[i] = label;
        layout->addWidget(label);
    }

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progressBar"));
    m_bar->setTextVisible(false);
    // The hidden bar keeps its room: the dialog does not shrink and grow while it toggles.
    QSizePolicy barPolicy = m_bar->sizePolicy();
    barPolicy.setRetainSizeWhenHidden(true);
    m_bar->setSizePolicy(barPolicy);
    m_bar->hide();
    layout->addWidget(m_bar);

    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &TProgressFrm::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    layout->addLayout(buttons);

    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TProgressFrm::SetLine(int index, const QString& text) {
    if (index < 0 || index >= 5)
        return;
    m_texts[index] = text;
    QLabel* label = m_lines[index];
    const QString shown = label->fontMetrics().elidedText(text, Qt::ElideMiddle, kLineWidth);
    label->setText(shown);
    // The whole text stays at hand when it had to be shortened.
    label->setToolTip(shown == text ? QString() : text);
}

QString TProgressFrm::Line(int index) const {
    if (index < 0 || index >= 5)
        return {};
    return m_texts[index];
}

void TProgressFrm::SetCancelEnabled(bool enabled) {
    m_cancel->setEnabled(enabled);
}

void TProgressFrm::SetProgress(int index, int count) {
    if (index <= 0 || count <= 0) {
        m_bar->hide();
        return;
    }
    m_bar->setRange(0, count);
    m_bar->setValue(qMin(index, count));
    m_bar->show();
}

// Escape, the Cancel button and the window's close button all end here. The dialog stays open:
// the work notices the flag at its next step and closes the dialog itself.
void TProgressFrm::reject() {
    m_aborted = true;
    Q_EMIT CancelRequested();
}

} // namespace zentavo::ui
