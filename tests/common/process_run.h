// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// A program run to its end as a test starts it: arguments, a current folder, bytes on standard
// input and an environment, with what it printed and its exit code.
namespace zentavo::test {

struct ProcessOutcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program and waits for it (a minute at most, which fails the test); standard input is
// closed after the input bytes. An empty workDir keeps the test's current folder.
inline ProcessOutcome
runProcess(const QString& program, const QStringList& args, const QString& workDir = QString(),
           const QByteArray& input = QByteArray(),
           const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString() << " did not finish";
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace zentavo::test
