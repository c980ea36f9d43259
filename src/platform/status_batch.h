#pragma once

#include "platform/file_status.h"

#include <memory>
#include <vector>

// The statuses of many entries of one folder read together. Where the kernel offers a
// submission ring (io_uring, through liburing), the requests go to it in groups of up to 256
// instead of one system call each; elsewhere, or when the ring fails, each entry is read on its
// own. The results are the same either way, except that on a network file system the ring takes
// the attributes the client has cached rather than asking the server again.
namespace zentavo::platform {

class StatusBatch {
public:
    // useRing false reads every entry on its own (the fallback path, also for tests).
    explicit StatusBatch(bool useRing = true);
    ~StatusBatch();
    StatusBatch(const StatusBatch&) = delete;
    StatusBatch& operator=(const StatusBatch&) = delete;

    // Whether requests go through the kernel's submission ring.
    bool usesRing() const;

    // The status of each named entry of the open folder, by the rule of fileStatusAt; out gets
    // one status per name, in order. A name that names nothing gives kind Missing.
    void read(int folderFd, const std::vector<const char*>& names, std::vector<FileStatus>& out);

private:
    struct Ring;
    std::unique_ptr<Ring> m_ring;
};

} // namespace zentavo::platform
