// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the version-history page: the version comparison, the version paragraph and the list
// of changes, and the rules of when the automatic check runs and how the page is opened.
#include "ui/services/update_check.h"
#include "ui/services/update_page.h"

#include <gtest/gtest.h>

using namespace zentavo::ui;

namespace {

const QString kOwn = QStringLiteral("4.2.8.543");

QString page(const QString& body) {
    return QStringLiteral("<html><head><title>History</title></head><body>") + body +
           QStringLiteral("</body></html>");
}

} // namespace

// The table gives the order expected for each candidate against kOwn. "4.10" must be Newer: parts
// compare as numbers (10 > 2), not as text, where "1" sorts before "2". A candidate that stops
// early ("4.2.8") or runs past kOwn ("4.2.8.543.7") is expected to be Same. A part that is not a
// number, as in "4.x.9", is expected to give Newer, and the empty string Same.
TEST(UpdatePage, VersionsComparePartByPart) {
    const struct {
        const char* candidate;
        TVersionOrder order;
    } cases[] = {
        {"4.2.9", TVersionOrder::Newer},     {"4.3", TVersionOrder::Newer},
        {"5", TVersionOrder::Newer},         {"4.2.8", TVersionOrder::Same},
        {"4.2.8.543", TVersionOrder::Same},  {"4.2.8.543.7", TVersionOrder::Same},
        {"4.2.7.999", TVersionOrder::Older}, {"3.9.9.999", TVersionOrder::Older},
        {"4.x.9", TVersionOrder::Newer},     {"", TVersionOrder::Same},
        {"4.10", TVersionOrder::Newer},
    };
    // Each failure is reported with its candidate, so the failing row can be found in the table.
    for (const auto& c : cases)
        EXPECT_EQ(compareVersions(QString::fromLatin1(c.candidate), kOwn), c.order) << c.candidate;
}

// The paragraph is expected to match without regard to the case of the tag, the attribute or its
// value ("P CLASS=Version_Descr"). A paragraph with another class is skipped. Inline tags are
// dropped, &nbsp; and &amp; are decoded, and the newline and its spaces collapse into one space.
// Only the first matching paragraph counts, so the later "4.2.8" is ignored.
TEST(UpdatePage, VersionParagraphIsTheFirstWithItsClass) {
    const QString html =
        page("<p class=\"intro\">4.9 is not it</p>\n"
             "<P CLASS=\"Version_Descr\">4.2.9 <i>(5&nbsp;May 2026)</i>\n &amp; more</p>"
             "<p class=\"version_descr\">4.2.8</p>");
    EXPECT_EQ(versionDescription(html), "4.2.9 (5 May 2026) & more");
    // A class value in single quotes is expected not to match, so nothing is found.
    EXPECT_EQ(versionDescription(page("<p class='version_descr'>4.3</p>")), "");
    // A paragraph holding only spaces gives an empty description, not the spaces.
    EXPECT_EQ(versionDescription(page("<p class=\"version_descr\">  </p>")), "");
    // Without page or body and without a closing tag, the paragraph's text still runs to the end
    // of the input.
    EXPECT_EQ(versionDescription("<p class=\"version_descr\">4.3"), "4.3");
}

// The list before the version paragraph and the list after the first one must both be ignored;
// only the first ul after the paragraph is read.
TEST(UpdatePage, ChangeListTakesTheFirstListAfterTheVersion) {
    const QString html = page("<ul><li>an older list before the version</li></ul>"
                              "<p class=\"version_descr\">4.2.9 (5 May 2026)</p>\n"
                              "<ul>\r\n  <li>Faster   renaming\r\n of long lists</li>\n"
                              "  <li>Two lines<br>in one<BR/>item<br />here</li>\n"
                              "  <li><b>Bold</b> start &lt;kept&gt;</li>\n  <li>  </li>\n</ul>"
                              "<ul><li>the list of 4.2.8</li></ul>");
    // Each item gets "- " and its runs of spaces, CR and LF collapse to one space. Each form of br
    // (<br>, <BR/>, <br />) starts a new line indented by two spaces. Tags such as <b> are
    // dropped, &lt; and &gt; are decoded, and the item holding only spaces is left out.
    EXPECT_EQ(changeList(html),
              QStringList({"- Faster renaming of long lists", "- Two lines", "  in one", "  item",
                           "  here", "- Bold start <kept>"}));
    // A version paragraph with no ul after it gives an empty list.
    EXPECT_TRUE(changeList(page("<p class=\"version_descr\">4.3</p><p>no list</p>")).isEmpty());
    EXPECT_TRUE(changeList(page("<p class=\"version_descr\">4.3</p><ul></ul>")).isEmpty());
    // A list with no version paragraph before it is not read at all.
    EXPECT_TRUE(changeList(page("<ul><li>no version</li></ul>")).isEmpty());
}

TEST(UpdatePage, OnlyANewerVersionWithChangesIsNews) {
    // The page holds the version paragraph followed directly by the given fragment.
    const auto html = [](const char* version, const char* list) {
        return page(QStringLiteral("<p class=\"version_descr\">%1</p>%2")
                        .arg(QString::fromLatin1(version), QString::fromLatin1(list)));
    };
    // Only news gives a value. NewVersion is expected to be the description's first word: "4.3 (1
    // June)" gives "4.3".
    const auto info = evaluateUpdatePage("https://x/history.html",
                                         html("4.3 (1 June)", "<ul><li>A</li></ul>"), kOwn);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->PageUrl, "https://x/history.html");
    EXPECT_EQ(info->VersionDescription, "4.3 (1 June)");
    EXPECT_EQ(info->NewVersion, "4.3");
    EXPECT_EQ(info->Changes, QStringList{"- A"});
    // "4.2.8" equals kOwn's first three parts, so a page about it is no news even with changes
    // listed.
    EXPECT_FALSE(evaluateUpdatePage("u", html("4.2.8 (old)", "<ul><li>A</li></ul>"), kOwn));
    // A newer version without a list of changes is not news either.
    EXPECT_FALSE(evaluateUpdatePage("u", html("4.3", "<p>none</p>"), kOwn));
    EXPECT_FALSE(evaluateUpdatePage("u", page("<ul><li>A</li></ul>"), kOwn));

    // Only a first part greater than kOwn's 4 counts as a new major version. "10" checks that the
    // comparison is numeric, and "v5.0" that a leading letter is refused.
    EXPECT_TRUE(isNewMajorVersion("5.0", kOwn));
    EXPECT_TRUE(isNewMajorVersion("10", kOwn));
    EXPECT_FALSE(isNewMajorVersion("4.3", kOwn));
    EXPECT_FALSE(isNewMajorVersion("v5.0", kOwn));
}

TEST(UpdateCheckRules, CheckRunsWhenSwitchedOnAfterTheAnnouncementDayAtMostWeekly) {
    const QDate today(2026, 5, 20);
    // The announcement time is a day count from 30 December 1899, with the time of day as its
    // fraction. For example, todaySerial + 0.75 is today at 18:00 and must still count as today.
    const double todaySerial = QDate(1899, 12, 30).daysTo(today);
    const struct {
        bool notify;
        double announced;
        QDate lastCheck;
        bool due;
    } cases[] = {
        {true, 0, {}, true},
        {false, 0, {}, false},
        {true, todaySerial, {}, false},        // announced today
        {true, todaySerial + 0.75, {}, false}, // announced today, with the time of day
        {true, todaySerial - 1, {}, true},     // announced yesterday
        {true, 0, today.addDays(-3), false},   // checked this week
        {true, 0, today.addDays(-7), true},    // a week ago
        {true, 0, today.addDays(2), true},     // a date in the future holds nothing
    };
    // The failure message shows all three inputs, because several rows share the same flag and
    // date.
    for (const auto& c : cases) {
        EXPECT_EQ(updateCheckDue(c.notify, c.announced, c.lastCheck, today), c.due)
            << c.notify << " " << c.announced << " " << c.lastCheck.toString().toStdString();
    }
}

TEST(UpdateCheckRules, AddressesThatMayBeDownloadedAndOpened) {
    EXPECT_TRUE(isAllowedUpdateUrl(QUrl("https://zentavo.example.org/history.html")));
    EXPECT_TRUE(isAllowedUpdateUrl(QUrl("http://127.0.0.1:8080/history.html")));
    EXPECT_TRUE(isAllowedUpdateUrl(QUrl("http://localhost/history.html")));
    EXPECT_TRUE(isAllowedUpdateUrl(QUrl("http://[::1]/history.html")));
    EXPECT_FALSE(isAllowedUpdateUrl(QUrl("http://zentavo.example.org/history.html")));
    EXPECT_FALSE(isAllowedUpdateUrl(QUrl("ftp://127.0.0.1/history.html")));
    EXPECT_FALSE(isAllowedUpdateUrl(QUrl("file:///tmp/history.html")));
    EXPECT_FALSE(isAllowedUpdateUrl(QUrl("history.html")));

    // A last segment with a file ending is kept as it is, whatever its case. An empty path gets
    // "/". A last segment without a dot gets a slash, so "/news" becomes "/news/".
    EXPECT_EQ(browserAddress("https://x.org/history.html"), "https://x.org/history.html");
    EXPECT_EQ(browserAddress("https://x.org/History.HTM"), "https://x.org/History.HTM");
    EXPECT_EQ(browserAddress("https://x.org"), "https://x.org/");
    EXPECT_EQ(browserAddress("https://x.org/"), "https://x.org/");
    EXPECT_EQ(browserAddress("https://x.org/news"), "https://x.org/news/");
}
