// SPDX-License-Identifier: GPL-3.0-or-later
// Shared main of the test executables: a core application for Qt services and a pinned locale,
// so that no test depends on the machine's settings.
#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
