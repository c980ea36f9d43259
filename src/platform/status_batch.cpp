#include "platform/status_batch.h"

#include <linux/io_uring.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace zentavo::platform {

namespace {

constexpr unsigned kRingEntries = 256;
constexpr int kMaxIdleRounds = 10000;

unsigned loadAcquire(const unsigned* p) {
    return std::atomic_ref<const unsigned>(*p).load(std::memory_order_acquire);
}

void storeRelease(unsigned* p, unsigned value) {
    std::atomic_ref<unsigned>(*p).store(value, std::memory_order_release);
}

} // namespace

// A submission ring used only for statx requests. The memory the kernel shares with us is mapped
// once; requests refer to names and result buffers that stay alive until they complete.
struct StatusBatch::Ring {
    int fd = -1;
    void* sqMap = MAP_FAILED;
    size_t sqMapSize = 0;
    void* cqMap = MAP_FAILED;
    size_t cqMapSize = 0;
    io_uring_sqe* sqes = static_cast<io_uring_sqe*>(MAP_FAILED);
    size_t sqesSize = 0;
    unsigned* sqHead = nullptr;
    unsigned* sqTail = nullptr;
    unsigned sqMask = 0;
    unsigned sqEntries = 0;
    unsigned* sqArray = nullptr;
    unsigned* cqHead = nullptr;
    unsigned* cqTail = nullptr;
    unsigned cqMask = 0;
    io_uring_cqe* cqes = nullptr;
    bool broken = false;
    std::vector<struct statx> buffers;
    std::vector<int> results;

    bool open() {
        io_uring_params p;
        std::memset(&p, 0, sizeof p);
        fd = static_cast<int>(syscall(__NR_io_uring_setup, kRingEntries, &p));
        if (fd < 0)
            return false;
        sqMapSize = p.sq_off.array + p.sq_entries * sizeof(unsigned);
        cqMapSize = p.cq_off.cqes + p.cq_entries * sizeof(io_uring_cqe);
        const bool single = (p.features & IORING_FEAT_SINGLE_MMAP) != 0;
        if (single)
            sqMapSize = cqMapSize = std::max(sqMapSize, cqMapSize);
        sqMap = mmap(nullptr, sqMapSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd,
                     IORING_OFF_SQ_RING);
        if (sqMap == MAP_FAILED)
            return false;
        if (single) {
            cqMap = sqMap;
        } else {
            cqMap = mmap(nullptr, cqMapSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd,
                         IORING_OFF_CQ_RING);
            if (cqMap == MAP_FAILED)
                return false;
        }
        sqesSize = p.sq_entries * sizeof(io_uring_sqe);
        sqes = static_cast<io_uring_sqe*>(mmap(nullptr, sqesSize, PROT_READ | PROT_WRITE,
                                               MAP_SHARED | MAP_POPULATE, fd, IORING_OFF_SQES));
        if (sqes == MAP_FAILED)
            return false;
        auto* sq = static_cast<char*>(sqMap);
        auto* cq = static_cast<char*>(cqMap);
        sqHead = reinterpret_cast<unsigned*>(sq + p.sq_off.head);
        sqTail = reinterpret_cast<unsigned*>(sq + p.sq_off.tail);
        sqMask = *reinterpret_cast<unsigned*>(sq + p.sq_off.ring_mask);
        sqEntries = p.sq_entries;
        sqArray = reinterpret_cast<unsigned*>(sq + p.sq_off.array);
        cqHead = reinterpret_cast<unsigned*>(cq + p.cq_off.head);
        cqTail = reinterpret_cast<unsigned*>(cq + p.cq_off.tail);
        cqMask = *reinterpret_cast<unsigned*>(cq + p.cq_off.ring_mask);
        cqes = reinterpret_cast<io_uring_cqe*>(cq + p.cq_off.cqes);
        return true;
    }

    ~Ring() {
        // Closing the ring ends every request first, so the buffers outlive them.
        if (sqes != MAP_FAILED)
            munmap(sqes, sqesSize);
        if (cqMap != MAP_FAILED && cqMap != sqMap)
            munmap(cqMap, cqMapSize);
        if (sqMap != MAP_FAILED)
            munmap(sqMap, sqMapSize);
        if (fd >= 0)
            ::close(fd);
    }

    // Runs one statx request per name; results[i] is 0 or the negative error of name i. False
    // when the ring stopped working, in which case requests may still be pending: the ring is
    // then never used again and its buffers stay until it is closed.
    bool run(int folderFd, const std::vector<const char*>& names) {
        const size_t n = names.size();
        buffers.resize(n);
        results.assign(n, 0);
        size_t submitted = 0;
        size_t completed = 0;
        unsigned inFlight = 0;
        int idleRounds = 0;
        while (completed < n) {
            unsigned tail = *sqTail;
            while (submitted < n && inFlight < sqEntries &&
                   tail - loadAcquire(sqHead) < sqEntries) {
                const unsigned index = tail & sqMask;
                io_uring_sqe* sqe = &sqes[index];
                std::memset(sqe, 0, sizeof *sqe);
                sqe->opcode = IORING_OP_STATX;
                sqe->fd = folderFd;
                sqe->addr = reinterpret_cast<quint64>(names[submitted]);
                sqe->len = fileStatusStatxMask();
                sqe->off = reinterpret_cast<quint64>(&buffers[submitted]);
                // A network file system may answer from what it has cached instead of asking the
                // server once per entry; a listing does not need fresher attributes than that.
                sqe->statx_flags = AT_NO_AUTOMOUNT | AT_STATX_DONT_SYNC;
                sqe->user_data = submitted;
                sqArray[index] = index;
                ++tail;
                ++submitted;
                ++inFlight;
            }
            storeRelease(sqTail, tail);
            const unsigned pending = tail - loadAcquire(sqHead);
            if (syscall(__NR_io_uring_enter, fd, pending, 1, IORING_ENTER_GETEVENTS, nullptr, 0) <
                    0 &&
                errno != EINTR && errno != EAGAIN && errno != EBUSY) {
                broken = true;
                return false;
            }
            unsigned head = *cqHead;
            const unsigned cqTailNow = loadAcquire(cqTail);
            // A kernel that keeps interrupting without finishing anything is not waited for.
            if (head == cqTailNow && ++idleRounds > kMaxIdleRounds) {
                broken = true;
                return false;
            }
            if (head != cqTailNow)
                idleRounds = 0;
            while (head != cqTailNow) {
                const io_uring_cqe& cqe = cqes[head & cqMask];
                if (cqe.user_data < n)
                    results[cqe.user_data] = cqe.res;
                ++head;
                ++completed;
                --inFlight;
            }
            storeRelease(cqHead, head);
        }
        return true;
    }
};

StatusBatch::StatusBatch(bool useRing) {
    if (!useRing)
        return;
    auto ring = std::make_unique<Ring>();
    if (ring->open())
        m_ring = std::move(ring);
}

StatusBatch::~StatusBatch() = default;

bool StatusBatch::usesRing() const {
    return m_ring && !m_ring->broken;
}

void StatusBatch::read(int folderFd, const std::vector<const char*>& names,
                       std::vector<FileStatus>& out) {
    out.resize(names.size());
    if (usesRing() && names.size() > 1 && m_ring->run(folderFd, names)) {
        for (size_t i = 0; i < names.size(); ++i)
            // A failed request (a link whose target is gone, an entry that went away) is read
            // again on its own, which also tries the link itself.
            out[i] = m_ring->results[i] == 0 ? fileStatusFromStatx(m_ring->buffers[i], true)
                                             : fileStatusAt(folderFd, names[i]);
        return;
    }
    for (size_t i = 0; i < names.size(); ++i)
        out[i] = fileStatusAt(folderFd, names[i]);
}

} // namespace zentavo::platform
