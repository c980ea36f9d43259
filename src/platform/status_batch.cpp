#include "platform/status_batch.h"

#include <liburing.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace zentavo::platform {

namespace {

constexpr unsigned kRingEntries = 256;
constexpr int kMaxIdleRounds = 10000;

} // namespace

// A submission ring used only for statx requests. Requests refer to names and result buffers
// that stay alive until they complete.
struct StatusBatch::Ring {
    io_uring ring{};
    // Only a ring the kernel gave is closed: closing the zeroed one would close descriptor 0.
    bool opened = false;
    bool broken = false;
    std::vector<struct statx> buffers;
    std::vector<int> results;

    // A ring from the kernel, or none where the kernel offers none or refuses one.
    static std::unique_ptr<Ring> open() {
        auto r = std::make_unique<Ring>();
        r->opened = io_uring_queue_init(kRingEntries, &r->ring, 0) == 0;
        return r->opened ? std::move(r) : nullptr;
    }

    // Closing the ring ends every request first, so the buffers outlive them.
    ~Ring() {
        if (opened)
            io_uring_queue_exit(&ring);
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
        // No more requests in flight than the ring holds, so that no completion is ever left
        // waiting for room.
        unsigned inFlight = 0;
        int idleRounds = 0;
        while (completed < n) {
            while (submitted < n && inFlight < kRingEntries) {
                io_uring_sqe* sqe = io_uring_get_sqe(&ring);
                if (sqe == nullptr)
                    break;
                // A network file system may answer from what it has cached instead of asking the
                // server once per entry; a listing does not need fresher attributes than that.
                io_uring_prep_statx(sqe, folderFd, names[submitted],
                                    AT_NO_AUTOMOUNT | AT_STATX_DONT_SYNC, fileStatusStatxMask(),
                                    &buffers[submitted]);
                io_uring_sqe_set_data64(sqe, submitted);
                ++submitted;
                ++inFlight;
            }
            const int entered = io_uring_submit_and_wait(&ring, 1);
            if (entered < 0 && entered != -EINTR && entered != -EAGAIN && entered != -EBUSY) {
                broken = true;
                return false;
            }
            unsigned head;
            io_uring_cqe* cqe;
            unsigned seen = 0;
            io_uring_for_each_cqe(&ring, head, cqe) {
                const quint64 index = io_uring_cqe_get_data64(cqe);
                if (index < n)
                    results[index] = cqe->res;
                ++seen;
            }
            io_uring_cq_advance(&ring, seen);
            completed += seen;
            inFlight -= seen;
            // A kernel that keeps interrupting without finishing anything is not waited for.
            idleRounds = seen == 0 ? idleRounds + 1 : 0;
            if (idleRounds > kMaxIdleRounds) {
                broken = true;
                return false;
            }
        }
        return true;
    }
};

StatusBatch::StatusBatch(bool useRing) {
    if (useRing)
        m_ring = Ring::open();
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
