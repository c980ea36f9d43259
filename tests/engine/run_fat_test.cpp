// SPDX-License-Identifier: GPL-3.0-or-later
// Runs on an exFAT volume mounted through FUSE, as USB sticks and camera cards are: no rename
// without replacing, no hard links, letter case folded, and each spelling of a name numbered
// apart. Skipped, with the reason, where the machine cannot mount one.
#include "engine/execution_run.h"
#include "engine/execution_undo.h"
#include "run_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace zentavo {
namespace {

using test::RunProject;

// An exFAT image on a loop device, mounted through FUSE for the test's life.
class ExfatVolume {
public:
    ExfatVolume() {
        for (const char* tool : {"mkfs.exfat", "mount.exfat-fuse", "losetup"}) {
            if (QStandardPaths::findExecutable(tool).isEmpty()) {
                m_reason = QStringLiteral("%1 is not installed").arg(tool);
                return;
            }
        }
        const QString image = m_dir.filePath("image");
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(16 << 20)) {
            m_reason = "cannot make the image";
            return;
        }
        file.close();
        QString output;
        if (!run("losetup", {"-f", "--show", image}, &output)) {
            m_reason = "no loop device: " + output;
            return;
        }
        m_device = output.trimmed();
        m_mountPoint = m_dir.filePath("volume");
        QDir().mkdir(m_mountPoint);
        if (!run("mkfs.exfat", {m_device}, &output) ||
            !run("mount.exfat-fuse", {m_device, m_mountPoint}, &output)) {
            m_reason = "cannot mount exFAT through FUSE: " + output;
            return;
        }
        m_mounted = true;
    }
    ~ExfatVolume() {
        if (m_mounted)
            run("umount", {m_mountPoint});
        if (!m_device.isEmpty())
            run("losetup", {"-d", m_device});
    }
    bool ready() const { return m_mounted; }
    const QString& reason() const { return m_reason; }
    QString file(const QString& name) const { return m_mountPoint + u'/' + name; }
    QStringList entries() const {
        QStringList list = QDir(m_mountPoint).entryList(QDir::Files | QDir::Hidden);
        list.sort();
        return list;
    }
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile f(file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file(name);
    }

private:
    static bool run(const QString& program, const QStringList& args, QString* output = nullptr) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        const bool ok =
            p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (output)
            *output = QString::fromLocal8Bit(p.readAll());
        return ok;
    }

    QTemporaryDir m_dir;
    QString m_device;
    QString m_mountPoint;
    QString m_reason;
    bool m_mounted = false;
};

// photo.JPG to photo.jpg is one entry under a new spelling: renamed in either mode, and the undo
// spells it as before.
TEST(FatVolume, CaseOnlyRenameAndItsUndo) {
    ExfatVolume volume;
    if (!volume.ready())
        GTEST_SKIP() << qPrintable(volume.reason());
    for (const bool renaming : {false, true}) {
        const QString photo = volume.write("photo.JPG", "photo");
        RunProject p;
        p.files({photo}).actions({}, {"TO_LOWER"});
        p->SetRenaming(renaming);
        EXPECT_EQ(RunLoop(p.project, test::realRun()).ProcessedCount, 1);
        EXPECT_EQ(volume.entries(), QStringList({"photo.jpg"}));
        EXPECT_EQ(UndoExecution(p.project).Error, "");
        EXPECT_EQ(volume.entries(), QStringList({"photo.JPG"}));
        QFile::remove(photo);
    }
}

// Renames and copies to new names work without overwriting; a name taken by another file (also
// under another spelling) is skipped, and the run's undo restores the volume.
TEST(FatVolume, RenamesAndCopiesWithoutOverwriting) {
    ExfatVolume volume;
    if (!volume.ready())
        GTEST_SKIP() << qPrintable(volume.reason());
    for (const bool renaming : {false, true}) {
        const QString a = volume.write("a.txt", "A");
        const QString b = volume.write("b.txt", "B");
        volume.write("X-B.TXT", "taken");
        const QStringList before = volume.entries();
        RunProject p;
        p.files({a, b}).actions({"ADD_PREFIX:x-;"});
        p->SetRenaming(renaming);
        p->SetBreakOnError(false);
        QStringList screen;
        TRunOptions options = test::realRun(&screen);
        EXPECT_EQ(RunLoop(p.project, options).ProcessedCount, 1);
        EXPECT_TRUE(screen.contains("SKIPPED_EXISTING"));
        QStringList expected = renaming ? QStringList({"X-B.TXT", "b.txt", "x-a.txt"})
                                        : QStringList({"X-B.TXT", "a.txt", "b.txt", "x-a.txt"});
        EXPECT_EQ(volume.entries(), expected);
        EXPECT_EQ(UndoExecution(p.project).Error, "");
        EXPECT_EQ(volume.entries(), before);
        for (const QString& name : volume.entries())
            QFile::remove(volume.file(name));
    }
}

} // namespace
} // namespace zentavo
