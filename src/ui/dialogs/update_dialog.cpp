// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/update_dialog.h"

#include "ui/services/update_check.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace zentavo::ui {

namespace {

// Shows the update notice that Message builds from a TUpdateInfo, with OK and a Visit Site button.
// Visit Site calls visitSite, which passes the info's page address to OpenAddress. By default
// OpenAddress is a lambda that calls URLGo and drops its result; a caller may replace it or clear
// it. URLGo opens an address only if, after browserAddress, it is a valid URL whose scheme is http
// or https in any letter case.
constexpr int kTextWidth = 380;

} // namespace

bool URLGo(const QString& address) {
    const QUrl url(browserAddress(address));
    // The scheme is compared lowercased, so "HTTPS" passes. A file, mailto or schemeless address
    // returns false without opening anything.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return false;
    return QDesktopServices::openUrl(url);
}

TUpdateFrm::TUpdateFrm(const TUpdateInfo& info, QWidget* parent)
    : QDialog(parent), OpenAddress([](const QString& address) { URLGo(address); }), m_info(info) {
    setObjectName(QStringLiteral("UpdateFrm"));
    setWindowTitle(tr("Software Update"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_text = new QLabel(Message(info));
    m_text->setObjectName(QStringLiteral("lblText"));
    // As plain text, the version and the change lines are shown exactly as given, never read as
    // markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // With word wrap on, this minimum width sets how narrow the text column may get before the
    // lines wrap.
    m_text->setMinimumWidth(kTextWidth);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("btnOK"));
    // Only OK takes Enter. Visit Site has autoDefault off, so Enter never opens the browser.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* visit = new QPushButton(tr("Visit Site"));
    visit->setObjectName(QStringLiteral("btnVisitSite"));
    visit->setAutoDefault(false);
    connect(visit, &QPushButton::clicked, this, &TUpdateFrm::visitSite);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(visit);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
    // The dialog grows with the text, so that every change can be read.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TUpdateFrm::Message(const TUpdateInfo& info) {
    // Blank lines separate the notice, the version line and the changes, one change per line. With
    // no changes, the text ends in the two line ends.
    return tr("A new version is available on Zentavo website.") + QStringLiteral("\n\n") +
           tr("Version:") + u' ' + info.VersionDescription + QStringLiteral("\n\n") +
           info.Changes.join(u'\n');
}

QString TUpdateFrm::Text() const {
    return m_text->text();
}

void TUpdateFrm::visitSite() {
    // When OpenAddress is cleared, the button does nothing.
    if (OpenAddress)
        OpenAddress(m_info.PageUrl);
}

} // namespace zentavo::ui
