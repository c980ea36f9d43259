// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Reading the product's version-history page: the paragraph that describes the latest version,
// the list of its changes, and how its version number compares with the program's own.
namespace zentavo::ui {

// What a version-history page announces.
struct TUpdateInfo {
    QString PageUrl;            // the address the page came from
    QString VersionDescription; // the version paragraph's text, e.g. "4.2.9 (5 May 2026)"
    QString NewVersion;         // the description up to its first "(", trimmed
    QStringList Changes;        // "- " followed by one change, one per line
};

enum class TVersionOrder { Older, Same, Newer };

// Compares a version with the program's own part by part ("4.2.9" against "4.2.8.543"): the
// first pair of parts that differ decides; a part missing on either side or that is no number
// counts as equal, and only the parts of candidate are compared. Never fails.
TVersionOrder compareVersions(const QString& candidate, const QString& own);

// The text of the first paragraph whose opening tag has class="version_descr" (letter case
// ignored), up to its closing tag, with inner tags dropped, entities decoded and blanks
// collapsed; empty when the page has none or it is blank.
QString versionDescription(const QString& page);

// The changes listed in the first <ul> after the version paragraph, each "- " and its text with
// line ends dropped, <br> (in any of its forms) turned into a line break and blanks collapsed;
// empty when the page has no version paragraph, no list after it, or an empty list.
QStringList changeList(const QString& page);

// What the page announces when it announces a version newer than own; nothing for a page
// without version paragraph or change list, or with a version that is not newer.
std::optional<TUpdateInfo> evaluateUpdatePage(const QString& pageUrl, const QString& page,
                                              const QString& own);

// Whether the new version's major number (its digits before the first ".") is above own's; false
// when either has no such number.
bool isNewMajorVersion(const QString& newVersion, const QString& own);

} // namespace zentavo::ui
