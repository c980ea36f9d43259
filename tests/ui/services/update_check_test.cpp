// SPDX-License-Identifier: GPL-3.0-or-later
// The update check's download against a web server on 127.0.0.1: the request it sends, the news
// it finds, and every kind of bad answer, which ends the check quietly.
#include "services/update_test_server.h"

#include "ui/services/update_check.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace zentavo::ui;

namespace {

// The page has one version paragraph of class version_descr, followed by a list whose items become
// the changes. Its version is newer than OwnVersion.
const QByteArray kPage = "<html><body><h1>Version history</h1>\n"
                         "<p class=\"version_descr\">4.2.9 (5 May 2026)</p>\n"
                         "<ul><li>Faster</li><li>Smaller</li></ul></body></html>";

// Members are built in declaration order, so the spies attach to a check that already exists, and
// the server outlives the check it serves.
struct Check {
    UpdateTestServer server;
    TUpdateCheck check;
    QSignalSpy found{&check, &TUpdateCheck::UpdateFound};
    QSignalSpy finished{&check, &TUpdateCheck::Finished};

    Check() {
        check.OwnVersion = QStringLiteral("4.2.8.543");
        // Gives each check three seconds; the bad-answer cases lower this to 500 ms.
        check.TimeoutMs = 3000;
    }
    // Runs a check of the address and waits for its end.
    void run(const QString& address) {
        // Start returns true when a check begins. Finished must then arrive exactly once within 10
        // seconds and leave the check stopped.
        ASSERT_TRUE(check.Start(QUrl(address)));
        ASSERT_TRUE(finished.wait(10000));
        EXPECT_EQ(finished.size(), 1);
        EXPECT_FALSE(check.Running());
    }
};

} // namespace

TEST(UpdateCheck, FindsTheNewerVersionWithTheRequestItShould) {
    Check c;
    c.server.respond = [](const QByteArray&) { return UpdateTestServer::html(kPage); };
    c.run(c.server.url("/version-history.html"));
    ASSERT_EQ(c.found.size(), 1);
    // UpdateFound carries a TUpdateInfo. The version is the paragraph's text before the
    // parenthesis, and each list item gets a '- ' prefix.
    const auto info = c.found[0][0].value<TUpdateInfo>();
    EXPECT_EQ(info.PageUrl, c.server.url("/version-history.html"));
    EXPECT_EQ(info.NewVersion, "4.2.9");
    EXPECT_EQ(info.Changes, QStringList({"- Faster", "- Smaller"}));

    ASSERT_EQ(c.server.requests.size(), 1);
    // Headers are matched lower-cased and right after a line break, so their letter case does not
    // matter but each must start a header line.
    const QByteArray request = c.server.requests[0].toLower();
    EXPECT_TRUE(request.startsWith("get /version-history.html "));
    EXPECT_TRUE(request.contains("\r\naccept-charset: utf-8")) << request.toStdString();
    EXPECT_TRUE(request.contains("\r\ncache-control: no-cache")) << request.toStdString();
    EXPECT_TRUE(request.contains("\r\nuser-agent: zentavo pro")) << request.toStdString();
}

TEST(UpdateCheck, FollowsARedirectOfTheSameScheme) {
    Check c;
    // The first answer is a 301 to another http path on the same server, and PageUrl reports the
    // address finally reached rather than the one asked for.
    c.server.respond = [&](const QByteArray& path) {
        if (path == "/old")
            return UpdateTestServer::response(
                301, "text/html", "",
                "Location: " + c.server.url("/history.html").toUtf8() + "\r\n");
        return UpdateTestServer::html(kPage);
    };
    c.run(c.server.url("/old"));
    ASSERT_EQ(c.found.size(), 1);
    EXPECT_EQ(c.found[0][0].value<TUpdateInfo>().PageUrl, c.server.url("/history.html"));
}

TEST(UpdateCheck, BadAnswersEndTheCheckQuietly) {
    // The padding makes the page about 200000 bytes, twice the MaxPageBytes set below.
    const QByteArray bigPage =
        "<p class=\"version_descr\">9.0</p><ul><li>x</li></ul>" + QByteArray(200000, ' ');
    const struct {
        const char* what;
        const char* path;
        std::function<QByteArray(UpdateTestServer&)> answer;
    } cases[] = {
        {"no change list", "/history.html",
         [](UpdateTestServer&) {
             return UpdateTestServer::html("<p class=\"version_descr\">4.3</p><p>soon</p>");
         }},
        {"no version paragraph", "/history.html",
         [](UpdateTestServer&) { return UpdateTestServer::html("<ul><li>x</li></ul>"); }},
        {"not HTML", "/history.html",
         [](UpdateTestServer&) {
             return UpdateTestServer::response(200, "application/octet-stream", kPage);
         }},
        {"missing page", "/history.html",
         [](UpdateTestServer&) { return UpdateTestServer::response(404, "text/html", kPage); }},
        {"too large", "/history.html",
         [&](UpdateTestServer&) { return UpdateTestServer::html(bigPage); }},
        {"too large without its length", "/history.html",
         [&](UpdateTestServer&) {
             // This answer has no Content-Length and ends with the connection closing, so the size
             // limit must apply while the body arrives.
             return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n" +
                    bigPage;
         }},
        {"redirect to another scheme", "/history.html",
         [](UpdateTestServer& server) {
             // A redirect from http to https is not followed, so the server sees only the one
             // request.
             return UpdateTestServer::response(
                 302, "text/html", "",
                 "Location: https://127.0.0.1:" + QByteArray::number(server.port()) +
                     "/history2.html\r\n");
         }},
        {"address without history", "/versions.html",
         [](UpdateTestServer&) { return UpdateTestServer::html(kPage); }},
        {"no answer", "/history.html", [](UpdateTestServer&) { return QByteArray(); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        Check c;
        c.check.MaxPageBytes = 100000;
        c.check.TimeoutMs = 500;
        // The answer gets this case's server, so the redirect case can name the server's port.
        c.server.respond = [&](const QByteArray&) { return testCase.answer(c.server); };
        c.run(c.server.url(QString::fromLatin1(testCase.path)));
        // Every case sends exactly one request and ends with Finished but without UpdateFound. The
        // 500 ms timeout ends the case that gets no answer.
        EXPECT_EQ(c.found.size(), 0);
        EXPECT_EQ(c.server.requests.size(), 1);
    }
}

TEST(UpdateCheck, NoConnectionAndAddressesThatMayNotBeLoaded) {
    // Listening without a port picks a free one. The server closes at the end of the block,
    // leaving a port that refuses connections.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        closedPort = probe.serverPort();
    }
    Check c;
    // A refused connection still starts and finishes the check, and nothing is found.
    c.run(QStringLiteral("http://127.0.0.1:%1/history.html").arg(closedPort));
    EXPECT_EQ(c.found.size(), 0);

    // Start returns false at once for this http address on another host and for a file address,
    // and no check runs.
    EXPECT_FALSE(c.check.Start(QUrl("http://zentavo.example.org/history.html")));
    EXPECT_FALSE(c.check.Start(QUrl("file:///tmp/history.html")));
    EXPECT_FALSE(c.check.Running());
}
