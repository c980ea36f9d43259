// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace zentavo {

// One file mask as a directory search understands it: "*" stands for any run of characters,
// "?" for one, letters match without regard to case, and a mask ending in ".*" also matches
// names without that extension ("*.*" matches every name, with or without a dot).
class TFileMask {
public:
    // Any text is a mask; the empty mask matches no name.
    explicit TFileMask(const QString& mask);
    bool matches(const QString& name) const;
    bool matchesEverything() const { return m_everything; }

private:
    QString m_folded;
    bool m_everything = false;
    bool m_dotStar = false;
};

// The mask parts of a mask text, in search order: the text before the first ";" as it stands,
// then the rest after that ";", trimmed and split again the same way. An empty rest ends the
// list; an empty part in the middle stays (it matches nothing). Never fails.
QStringList splitFileMasks(const QString& maskText);

} // namespace zentavo
