#include "platform/dir_reader.h"
#include "platform/file_status.h"
#include "platform/status_batch.h"

#include "common/temp_dir.h"

#include <QFile>
#include <QSet>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <liburing.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <optional>

using namespace zentavo::platform;

TEST(FileStatus, ReadOnlyMeansNoWritePermissionForTheUser) {
    struct Row {
        mode_t mode;
        uid_t owner;
        uid_t user;
        bool inGroup;
        bool readOnly;
    };
    const Row rows[] = {
        {0644, 1000, 1000, true, false},  {0444, 1000, 1000, true, true},
        {0464, 1000, 2000, true, false},  {0644, 1000, 2000, true, true},
        {0646, 1000, 2000, false, false}, {0664, 1000, 2000, false, true},
        {0444, 1000, 0, false, true},     {0400, 0, 0, false, true},
        {0200, 1000, 0, false, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(isReadOnlyFor(r.mode, r.owner, r.user, r.inGroup), r.readOnly)
            << std::oct << r.mode << " owner " << r.owner << " user " << r.user;
}

TEST(FileStatus, KindsSizesAndLinks) {
    TestDir dir;
    const QString file = dir.write("f.txt", "abc");
    EXPECT_EQ(fileStatus(file).kind, FileKind::File);
    EXPECT_EQ(fileStatus(file).size, 3);
    EXPECT_EQ(fileStatus(dir.path()).kind, FileKind::Folder);
    EXPECT_EQ(fileStatus(dir.file("missing")).kind, FileKind::Missing);
    EXPECT_EQ(fileStatus("").kind, FileKind::Missing);

    ASSERT_TRUE(QFile::link(dir.path(), dir.file("folder-link")));
    EXPECT_EQ(fileStatus(dir.file("folder-link")).kind, FileKind::Folder);
    EXPECT_EQ(fileStatus(dir.file("folder-link")).id, fileStatus(dir.path()).id);
    ASSERT_TRUE(QFile::link(dir.file("missing"), dir.file("dangling")));
    EXPECT_EQ(fileStatus(dir.file("dangling")).kind, FileKind::File);
    ASSERT_EQ(mkfifo(dir.file("pipe").toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(fileStatus(dir.file("pipe")).kind, FileKind::Special);

    const FileStatus s = fileStatus(file);
    EXPECT_GT(s.lastWriteMs, 0);
    EXPECT_GT(s.creationMs, 0);
    EXPECT_LE(s.creationMs, s.lastWriteMs + 1000);
}

TEST(DirReader, ListsEntriesOnceAndCanRewind) {
    TestDir dir;
    dir.write("a.txt", "x");
    dir.write("sub/b.txt", "x");
    ASSERT_TRUE(QFile::link(dir.file("sub"), dir.file("link")));
    DirReader reader(dir.path());
    ASSERT_TRUE(reader.isOpen());
    EXPECT_EQ(reader.folderId(), fileStatus(dir.path()).id);
    for (int round = 0; round < 2; ++round) {
        QSet<QString> names;
        while (reader.next()) {
            names.insert(reader.name());
            const FileKind expected = reader.name() == "a.txt" ? FileKind::File : FileKind::Folder;
            EXPECT_EQ(reader.kind(), expected) << reader.name().toStdString();
            EXPECT_EQ(reader.status().kind, expected);
        }
        EXPECT_EQ(names, (QSet<QString>{"a.txt", "sub", "link"}));
        reader.rewind();
    }
    EXPECT_FALSE(DirReader(dir.file("missing")).isOpen());
    EXPECT_FALSE(DirReader(dir.file("a.txt")).isOpen());
    EXPECT_FALSE(DirReader("").next());
}

TEST(DirReader, ListsFoldersLargerThanOneReadAndDecodesNames) {
    TestDir dir;
    // Long names make the records of one folder fill several of the reader's buffers.
    const QString stem(200, u'n');
    QSet<QString> expected;
    for (int i = 0; i < 1000; ++i) {
        const QString name = stem + QString::number(i);
        dir.write(name, "");
        expected.insert(name);
    }
    const QString accented = QStringLiteral("caf\u00e9 \u0444\u043e\u0442\u043e.jpg");
    dir.write(accented, "");
    expected.insert(accented);
    // A name that is not UTF-8 keeps its byte as an escape.
    const QByteArray notUtf8 = QFile::encodeName(dir.path()) + "/bad\xff.txt";
    const int fd = ::open(notUtf8.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    expected.insert(decodeFileName("bad\xff.txt"));

    DirReader reader(dir.path());
    QSet<QString> seen;
    int count = 0;
    while (reader.next()) {
        ++count;
        seen.insert(reader.name());
        EXPECT_EQ(std::strlen(reader.rawName()), reader.rawNameLength());
    }
    EXPECT_EQ(count, 1002); // each entry once
    EXPECT_TRUE(seen == expected);
}

namespace {

// Whether the kernel lets this process set up a ring at all (it may be disabled or filtered), so
// that a batch which falls back to single reads where it need not shows as a failure.
bool kernelOffersRing() {
    io_uring ring;
    if (io_uring_queue_init(8, &ring, 0) != 0)
        return false;
    io_uring_queue_exit(&ring);
    return true;
}

} // namespace

TEST(StatusBatch, RingAndSingleReadsAgree) {
    TestDir dir;
    dir.write("a.txt", "abc");
    dir.write("sub/b.txt", "x");
    ASSERT_TRUE(QFile::link(dir.file("sub"), dir.file("folder-link")));
    ASSERT_TRUE(QFile::link(dir.file("gone"), dir.file("dangling")));
    ASSERT_EQ(mkfifo(dir.file("pipe").toLocal8Bit().constData(), 0600), 0);
    const std::vector<const char*> names = {"a.txt",    "sub",  "folder-link",
                                            "dangling", "pipe", "missing"};
    const FileKind kinds[] = {FileKind::File, FileKind::Folder,  FileKind::Folder,
                              FileKind::File, FileKind::Special, FileKind::Missing};
    DirReader reader(dir.path());
    ASSERT_TRUE(reader.isOpen());
    for (const bool useRing : {true, false}) {
        StatusBatch batch(useRing);
        std::vector<FileStatus> out;
        batch.read(reader.fd(), names, out);
        ASSERT_EQ(out.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(out[i].kind, kinds[i]) << names[i] << " ring " << useRing;
            const FileStatus single = fileStatusAt(reader.fd(), names[i]);
            EXPECT_EQ(out[i].size, single.size) << names[i];
            EXPECT_EQ(out[i].lastWriteMs, single.lastWriteMs) << names[i];
            EXPECT_EQ(out[i].id, single.id) << names[i];
        }
        EXPECT_EQ(batch.usesRing(), useRing && kernelOffersRing());
        batch.read(reader.fd(), {}, out);
        EXPECT_TRUE(out.empty());
    }
}

namespace {

// Makes the system call fail with EPERM for the rest of the calling process.
bool refuseSystemCall(int number) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, unsigned(number), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program = {sizeof filter / sizeof filter[0], filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

} // namespace

// A kernel that refuses rings (a container's system-call filter may), or a ring that fails once
// made, leaves the batch reading each entry on its own, with the same statuses, and every
// descriptor of the process open. Each case runs in a child process, which alone gets the filter.
TEST(StatusBatch, RefusedOrFailingRingFallsBackToSingleReads) {
    TestDir dir;
    dir.write("a.txt", "abc");
    dir.write("b.txt", "defg");
    const struct {
        int refused;
        bool batchFirst; // the batch is made before the call is refused
    } cases[] = {{__NR_io_uring_setup, false}, {__NR_io_uring_enter, true}};
    for (const auto& c : cases) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Descriptor 0 is open (on /dev/null when the test runs without input), so that
            // closing it shows.
            if (fcntl(0, F_GETFD) < 0 && ::open("/dev/null", O_RDONLY) != 0)
                _exit(2);
            int code = 0;
            {
                std::optional<StatusBatch> batch;
                if (c.batchFirst)
                    batch.emplace();
                if (!refuseSystemCall(c.refused))
                    _exit(2);
                if (!c.batchFirst)
                    batch.emplace();
                std::vector<FileStatus> out;
                DirReader reader(dir.path());
                batch->read(reader.fd(), {"a.txt", "b.txt", "missing"}, out);
                if (batch->usesRing() || out.size() != 3 || out[0].size != 3 || out[1].size != 4 ||
                    out[2].kind != FileKind::Missing)
                    code = 3;
            }
            if (fcntl(0, F_GETFD) < 0)
                code = 4;
            _exit(code);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << "refused call " << c.refused
            << "; 2: no set-up, 3: wrong statuses or ring still in use, 4: descriptor 0 closed";
    }
}

TEST(StatusBatch, ManyEntriesInOneCall) {
    TestDir dir;
    std::vector<QByteArray> storage;
    for (int i = 0; i < 600; ++i)
        storage.push_back(QFile::encodeName(
            dir.write(QStringLiteral("f%1").arg(i), QByteArray(i, 'x')).section(u'/', -1)));
    std::vector<const char*> names;
    for (const QByteArray& n : storage)
        names.push_back(n.constData());
    DirReader reader(dir.path());
    StatusBatch batch;
    std::vector<FileStatus> out;
    batch.read(reader.fd(), names, out);
    ASSERT_EQ(out.size(), 600u);
    for (int i = 0; i < 600; ++i)
        EXPECT_EQ(out[static_cast<size_t>(i)].size, i);
    // More requests than the ring holds went through it in several rounds.
    EXPECT_EQ(batch.usesRing(), kernelOffersRing());
}
