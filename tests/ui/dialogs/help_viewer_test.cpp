// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/help_viewer.h"
#include "ui/services/help_topics.h"
#include "ui/services/user_prompts.h"

#include "window/scripted_prompts.h"
#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace zentavo::ui {
namespace {

// Takes the addresses the help window hands to the desktop instead of opening a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Holds each address handed over, in the order it arrived.
    QList<QUrl> Opened;
public Q_SLOTS:
    // QDesktopServices calls the handler's method by the name given to setUrlHandler, so this has
    // to be a slot named open.
    void open(const QUrl& url) { Opened << url; }
};

// The order matters because helpTopics() is compared with this list as a whole.
const QStringList kTopics = {
    QStringLiteral("introduction"),     QStringLiteral("how-to"),
    QStringLiteral("renaming-actions"), QStringLiteral("expression-functions"),
    QStringLiteral("options"),          QStringLiteral("printing-files"),
    QStringLiteral("command-line")};

QString pageText(const QString& topic) {
    QFile file(helpPagePath(topic));
    // An unreadable page gives an empty text, which then fails the title and length checks.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Every link target of a page, as the help browser sees it.
QStringList linksOf(const QString& html) {
    // QTextDocument parses the HTML as the help browser does, so the anchors found here are the
    // ones a user can click.
    QTextDocument document;
    document.setHtml(html);
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            // Repeated targets are kept once, in the order they first appear.
            if (!href.isEmpty() && !links.contains(href))
                links << href;
        }
    }
    return links;
}

TEST(HelpTopics, EveryTopicHasATitledPage) {
    EXPECT_EQ(helpTopics(), kTopics);
    for (const QString& topic : kTopics) {
        EXPECT_EQ(helpPagePath(topic), QStringLiteral(":/help/") + topic + QStringLiteral(".html"));
        ASSERT_TRUE(helpPageExists(topic)) << topic.toStdString();
        QTextDocument document;
        document.setHtml(pageText(topic));
        EXPECT_FALSE(document.metaInformation(QTextDocument::DocumentTitle).isEmpty())
            << topic.toStdString();
        // More than 1000 characters of plain text rules out an empty or stub page.
        EXPECT_GT(document.toPlainText().size(), 1000) << topic.toStdString();
    }
    EXPECT_FALSE(helpPageExists(QString()));
    EXPECT_FALSE(helpPageExists(QStringLiteral("no-such-topic")));
}

TEST(HelpTopics, EveryLinkBetweenPagesReachesAPageAndPlace) {
    for (const QString& topic : kTopics) {
        // "qrc" plus ":/help/options.html" gives "qrc:/help/options.html". Relative links resolve
        // against it, so "how-to.html#x" becomes "qrc:/help/how-to.html#x".
        const QUrl base(QStringLiteral("qrc") + helpPagePath(topic));
        const QStringList links = linksOf(pageText(topic));
        EXPECT_FALSE(links.isEmpty()) << topic.toStdString();
        for (const QString& link : links) {
            const QUrl url = base.resolved(QUrl(link));
            if (isExternalHelpLink(url))
                continue;
            const std::string where = topic.toStdString() + " -> " + link.toStdString();
            ASSERT_EQ(url.scheme(), QStringLiteral("qrc")) << where;
            // The resolved path "/help/how-to.html" is turned back into the resource path
            // ":/help/how-to.html".
            const QString target = QLatin1Char(':') + url.path();
            ASSERT_TRUE(QFile::exists(target)) << where;
            if (url.hasFragment()) {
                QFile file(target);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                const QString html = QString::fromUtf8(file.readAll());
                // The fragment must appear in the target page as a literal id="..." attribute with
                // double quotes.
                EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(url.fragment())))
                    << where;
            }
        }
    }
}

TEST(HelpTopics, ExternalLinksAreWebAndMailAddressesOnly) {
    const struct {
        const char* Url;
        bool External;
    } cases[] = {{"https://example.org/", true},
                 {"http://example.org/a.html", true},
                 {"mailto:someone@example.org", true},
                 {"how-to.html", false},
                 {"#pages", false},
                 {"qrc:/help/options.html", false},
                 {"file:///etc/passwd", false}};
    // Only http, https and mailto count as external, so file and qrc addresses are kept out of the
    // desktop handler.
    for (const auto& c : cases)
        EXPECT_EQ(isExternalHelpLink(QUrl(QString::fromLatin1(c.Url))), c.External) << c.Url;
}

TEST(HelpViewer, MissingTopicReportsThePagePathAndOpensNothing) {
    ScriptedPrompts prompts;
    QWidget owner;
    THelpViewer::ShowTopic(&owner, prompts, QStringLiteral("no-such-topic"));
    EXPECT_EQ(prompts.errors,
              QStringList{QStringLiteral("File ':/help/no-such-topic.html' does not exist.")});
    // A missing page creates no window at all.
    EXPECT_EQ(THelpViewer::Instance(), nullptr);
}

TEST(HelpViewer, OneWindowShowsEveryTopicAndFollowsLinks) {
    ScriptedPrompts prompts;
    auto owner = std::make_unique<QWidget>();
    THelpViewer::ShowTopic(owner.get(), prompts, QStringLiteral("introduction"));
    THelpViewer* viewer = THelpViewer::Instance();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->CurrentPage(), QUrl(QStringLiteral("qrc:/help/introduction.html")));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Zentavo Pro Help"));

    THelpViewer::ShowTopic(owner.get(), prompts, QStringLiteral("options"));
    // A second request reuses the same window instead of opening another.
    EXPECT_EQ(THelpViewer::Instance(), viewer);
    EXPECT_EQ(viewer->CurrentPage(), QUrl(QStringLiteral("qrc:/help/options.html")));
    // The options page's title comes before the window name, while the introduction shows the
    // window name alone.
    EXPECT_EQ(viewer->windowTitle(),
              QStringLiteral("Execution parameters and options - Zentavo Pro Help"));

    // A link between pages stays in the window; Back and Forward walk the history.
    Q_EMIT viewer->Browser()->anchorClicked(QUrl(QStringLiteral("command-line.html#dry-run")));
    // Only the path is compared, because the URL still carries its fragment.
    EXPECT_EQ(viewer->CurrentPage().path(), QStringLiteral("/help/command-line.html"));
    auto* back = viewer->findChild<QToolButton*>(QStringLiteral("btnBack"));
    auto* forward = viewer->findChild<QToolButton*>(QStringLiteral("btnForward"));
    auto* home = viewer->findChild<QToolButton*>(QStringLiteral("btnHome"));
    ASSERT_TRUE(back && forward && home);
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(viewer->CurrentPage(), QUrl(QStringLiteral("qrc:/help/options.html")));
    EXPECT_TRUE(forward->isEnabled());
    home->click();
    EXPECT_EQ(viewer->CurrentPage(), QUrl(QStringLiteral("qrc:/help/introduction.html")));

    // A link to a page that is not there leaves the page in place.
    Q_EMIT viewer->Browser()->anchorClicked(QUrl(QStringLiteral("missing.html")));
    EXPECT_EQ(viewer->CurrentPage(), QUrl(QStringLiteral("qrc:/help/introduction.html")));

    // A web address goes to the desktop; the page stays.
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    Q_EMIT viewer->Browser()->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    // The handler is removed right after the emit so it cannot outlive catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(catcher.Opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
    EXPECT_EQ(viewer->CurrentPage(), QUrl(QStringLiteral("qrc:/help/introduction.html")));

    // The window belongs to the one that asked first and goes with it.
    owner.reset();
    // Deleting the owner takes the viewer with it, and Instance() then reports none.
    EXPECT_EQ(THelpViewer::Instance(), nullptr);
    EXPECT_TRUE(prompts.errors.isEmpty());
}

} // namespace
} // namespace zentavo::ui

#include "help_viewer_test.moc"
