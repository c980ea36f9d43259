// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

// Switches the default locale for one test and restores the pinned one afterwards.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};
