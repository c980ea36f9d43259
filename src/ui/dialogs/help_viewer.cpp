// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/help_viewer.h"

#include "ui/services/help_topics.h"
#include "ui/services/icons.h"
#include "ui/services/user_prompts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace zentavo::ui {

namespace {

// The one help window that every ShowTopic call shares. The QPointer turns null once that window
// is destroyed, either by WA_DeleteOnClose or together with its parent, so the next request builds
// a fresh window instead of using a dangling pointer.
QPointer<THelpViewer>& sharedViewer() {
    static QPointer<THelpViewer> viewer;
    return viewer;
}

// The path from helpPagePath already starts with ':', so adding "qrc" makes a full address:
// ":/help/x.html" becomes qrc:/help/x.html.
QUrl pageUrl(const QString& topic) {
    // ":/help/x.html" as an address the browser resolves relative links against.
    return QUrl(QStringLiteral("qrc") + helpPagePath(topic));
}

// Builds a flat tool button with its icon beside its text. The text also serves as the tooltip,
// and the object name lets the button be found by name.
QToolButton* makeButton(QWidget* parent, const char* objectName, const QString& text,
                        const QString& iconName) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(themedIcon(iconName));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

// The help pages' titles, shown in the window's language: "HelpPages" is their translation
// context. A title that is not listed here is shown as the page has it.
const char* const kPageTitles[] = {
    QT_TRANSLATE_NOOP("HelpPages", "Zentavo Pro Help"),
    QT_TRANSLATE_NOOP("HelpPages", "How to rename files step by step"),
    QT_TRANSLATE_NOOP("HelpPages", "Renaming actions"),
    QT_TRANSLATE_NOOP("HelpPages", "Expressions: variables, operators and functions"),
    QT_TRANSLATE_NOOP("HelpPages", "Execution parameters and options"),
    QT_TRANSLATE_NOOP("HelpPages", "Printing, copying and exporting lists"),
    QT_TRANSLATE_NOOP("HelpPages", "Command line and batch mode"),
};

// QT_TRANSLATE_NOOP only marks the titles for extraction, and the actual translation happens here.
// The page's own title must match a listed source text exactly to be translated. Any other title,
// including an empty one, comes back unchanged.
QString translatedPageTitle(const QString& title) {
    for (const char* known : kPageTitles) {
        if (title == QLatin1String(known))
            return QCoreApplication::translate("HelpPages", known);
    }
    return title;
}

} // namespace

// The scheme is lowercased first, so "HTTPS:" also counts as external. A relative link or a bare
// "#place" has an empty scheme, so it stays inside the help window.
bool isExternalHelpLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto") || scheme == QLatin1String("ftp");
}

// Qt::Window makes the viewer a separate top-level window even when it has a parent.
THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    resize(760, 600);

    m_back = makeButton(this, "btnBack", tr("Back"), QStringLiteral("go-previous"));
    m_forward = makeButton(this, "btnForward", tr("Forward"), QStringLiteral("go-next"));
    m_home = makeButton(this, "btnHome", tr("Contents"), QStringLiteral("go-home"));
    // Back and Forward start disabled because there is no history yet. The backwardAvailable and
    // forwardAvailable connections below switch them on and off as the browser's history changes.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Links are followed here, so that web addresses go to the desktop's browser and help pages
    // stay in this window.
    m_browser->setOpenLinks(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_home);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_browser, 1);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    // Contents goes through ShowPage like any link, so the introduction page enters the
    // Back/Forward history.
    connect(m_home, &QToolButton::clicked, this,
            [this] { ShowPage(pageUrl(QStringLiteral("introduction"))); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &THelpViewer::OnLinkClicked);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &THelpViewer::UpdateTitle);
    // Sets the caption before any page has loaded. The document title is still empty, so the
    // caption is just "<application> Help".
    UpdateTitle();
}

void THelpViewer::ShowTopic(QWidget* parent, IUserPrompts& prompts, const QString& topic) {
    // The page is checked before any window is created, so a missing topic never opens an empty
    // help window.
    if (!helpPageExists(topic)) {
        prompts.ShowError(tr("File '%1' does not exist.").arg(helpPagePath(topic)));
        return;
    }
    QPointer<THelpViewer>& viewer = sharedViewer();
    if (!viewer) {
        // Owned by the window that asked first, and closed with it; without one it frees itself
        // when closed.
        viewer = new THelpViewer(parent ? parent->window() : nullptr);
        if (!parent)
            viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The page is loaded before show, so the window appears already showing the topic. raise and
    // activateWindow bring an existing, possibly hidden or covered window to the front.
    viewer->ShowPage(pageUrl(topic));
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

// Returns nullptr after the shared window has been destroyed.
THelpViewer* THelpViewer::Instance() {
    return sharedViewer().data();
}

void THelpViewer::ShowPage(const QUrl& url) {
    // setSource adds the page to the browser history and emits sourceChanged. That signal updates
    // the caption and the Back/Forward buttons through the connections made in the constructor.
    m_browser->setSource(url);
}

QUrl THelpViewer::CurrentPage() const {
    return m_browser->source();
}

// Because setOpenLinks(false) was set, every clicked link arrives here instead of being followed
// by the browser.
void THelpViewer::OnLinkClicked(const QUrl& url) {
    if (isExternalHelpLink(url)) {
        QDesktopServices::openUrl(url);
        return;
    }
    // Relative links resolve against the current page: "b.html#top" clicked on qrc:/help/a.html
    // gives qrc:/help/b.html#top.
    const QUrl target = m_browser->source().resolved(url);
    // A link to a page that is not there leaves the current page in place.
    if (target.scheme() == QLatin1String("qrc") &&
        !QFile::exists(QLatin1Char(':') + target.path())) {
        return;
    }
    ShowPage(target);
}

void THelpViewer::UpdateTitle() {
    // With application name X and page "Renaming actions", the caption is "Renaming actions - X
    // Help". A page whose title already equals "X Help" shows only "X Help", so the name is not
    // doubled.
    const QString page = translatedPageTitle(m_browser->documentTitle());
    const QString help = tr("%1 Help").arg(QCoreApplication::applicationName());
    setWindowTitle(page.isEmpty() || page == help ? help : page + QStringLiteral(" - ") + help);
}

} // namespace zentavo::ui
