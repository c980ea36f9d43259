// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/new_names_worker.h"

#include "engine/action_parameters.h"
#include "engine/renaming_rules.h"
#include "platform/paths.h"

#include <QThread>
#include <QtConcurrentRun>

#include <algorithm>
#include <iterator>
#include <memory>

namespace zentavo::ui {

namespace {

// The first block fills a screen of the list; later blocks are large enough that taking one costs
// nothing next to computing it, and small enough that the list visibly fills.
constexpr int kFirstRows = 128;
constexpr int kBlockRows = 2048;
// Threads that compute names at most, the worker's own included.
constexpr int kMaxThreads = 4;
// Files between two looks at whether the request is still the newest.
constexpr int kStaleStride = 64;
// Lists kept for a later request with the same names (an undo and its redo), and the longest
// list kept: two lists of 200,000 rows hold about 40 MB beside the texts they share.
constexpr size_t kKeptLists = 2;
constexpr qsizetype kKeptFilesMax = 200000;

// Whether two requests give every file the same name (they may still differ in the clashes).
bool sameNames(const TNewNamesRequest& a, const TNewNamesRequest& b) {
    return a.BreakOnError == b.BreakOnError && a.TargetDir == b.TargetDir &&
           a.FilenameActions == b.FilenameActions && a.ExtensionActions == b.ExtensionActions &&
           a.Files == b.Files;
}

// Whether the names of a request may be taken from an earlier list: an expression may read the
// files or the clock, which give other names later.
bool keepable(const TNewNamesRequest& request) {
    const auto noExpression = [](const QStringList& lines, bool extension) {
        return std::none_of(lines.begin(), lines.end(), [extension](const QString& line) {
            return readActionParameters(line, extension).Kind == akExpression;
        });
    };
    return request.Files.size() <= kKeptFilesMax && noExpression(request.FilenameActions, false) &&
           noExpression(request.ExtensionActions, true);
}

} // namespace

TNewNamesWorker::TNewNamesWorker(QObject* parent) : QObject(parent) {
    m_pool.setMaxThreadCount(kMaxThreads);
    connect(&m_computed, &QFutureWatcherBase::finished, this, [this] {
        m_computing = false;
        startPending();
    });
}

TNewNamesWorker::~TNewNamesWorker() {
    m_pending.reset();
    ++m_requested; // the request being computed is abandoned
    m_pool.waitForDone();
}

void TNewNamesWorker::Request(TNewNamesRequest request) {
    m_pending = std::move(request);
    ++m_requested;
    if (!m_computing)
        startPending();
}

void TNewNamesWorker::startPending() {
    if (!m_pending)
        return;
    m_computing = true;
    const quint64 generation = m_requested.load();
    m_computed.setFuture(
        QtConcurrent::run(&m_pool, [this, generation, request = std::move(*m_pending)] {
            compute(request, generation);
        }));
    m_pending.reset();
}

bool TNewNamesWorker::stale(quint64 generation) const {
    return m_requested.load(std::memory_order_relaxed) != generation;
}

void TNewNamesWorker::compute(const TNewNamesRequest& request, quint64 generation) {
    const TRenamingRules rules(request.FilenameActions, request.ExtensionActions,
                               request.BreakOnError, &request.Files);
    std::vector<TListedName> names(static_cast<size_t>(request.Files.size()));
    if (!computeNames(request, rules, generation, names) ||
        !markTakenTargets(request.Files, names, [this, generation] { return stale(generation); }))
        return;
    auto clashes = std::make_shared<std::vector<TNameClash>>(findNameClashes(
        request.Files, names, request.Moving, [this, generation] { return stale(generation); }));
    if (stale(generation))
        return;
    QMetaObject::invokeMethod(
        this,
        [this, generation, clashes] {
            if (stale(generation))
                return;
            if (OnClashes)
                OnClashes(*clashes);
            m_finished = generation;
            Q_EMIT Finished();
        },
        Qt::QueuedConnection);
}

bool TNewNamesWorker::computeNames(const TNewNamesRequest& request, const TRenamingRules& rules,
                                   quint64 generation, std::vector<TListedName>& names) {
    const QStringList& files = request.Files;
    const int total = int(files.size());
    if (total == 0) {
        postRows(generation, 0, 0, {});
        return true;
    }
    // The list is cut into blocks that a few threads take in turn; the first block is a screen,
    // so that it is shown at once. This thread hands the finished blocks over in list order,
    // whichever thread computed them.
    std::vector<TNewNameRow> rows(static_cast<size_t>(total));
    const bool keep = keepable(request);
    const auto kept = keep ? std::find_if(m_kept.begin(), m_kept.end(),
                                          [&request](const TKeptList& list) {
                                              return sameNames(list.Request, request);
                                          })
                           : m_kept.end();
    const std::vector<TNewNameRow>* known = kept != m_kept.end() ? &kept->Rows : nullptr;
    auto blockStart = [total](int block) {
        return block == 0 ? 0 : std::min(total, kFirstRows + (block - 1) * kBlockRows);
    };
    const int blocks = 1 + (std::max(0, total - kFirstRows) + kBlockRows - 1) / kBlockRows;
    std::atomic<int> nextBlock{0};
    const std::unique_ptr<std::atomic<bool>[]> done(new std::atomic<bool>[size_t(blocks)]());
    auto computeBlock = [&](int block) {
        for (int i = blockStart(block); i < blockStart(block + 1); ++i) {
            if (i % kStaleStride == 0 && stale(generation))
                return;
            TNewNameRow& row = rows[size_t(i)];
            TListedName& name = names[size_t(i)];
            if (known) {
                row = (*known)[size_t(i)];
                name = {row.NewName, row.Target, row.Error, false};
            } else {
                const QString& source = files.at(i);
                name = listedName(rules, i, source, request.TargetDir, false);
                row = {platform::extractFileName(source), name.NewFileName, name.Target,
                       name.Error};
            }
        }
        done[size_t(block)].store(true, std::memory_order_release);
    };
    int handedOver = 0; // blocks
    auto handOver = [&] {
        int end = handedOver;
        while (end < blocks && done[size_t(end)].load(std::memory_order_acquire))
            ++end;
        if (end == handedOver)
            return;
        const int first = blockStart(handedOver);
        const int last = blockStart(end);
        postRows(generation, first, total,
                 std::vector<TNewNameRow>(rows.begin() + first, rows.begin() + last));
        handedOver = end;
    };
    auto work = [&](bool handing) {
        for (int block = nextBlock++; block < blocks && !stale(generation); block = nextBlock++) {
            computeBlock(block);
            if (handing)
                handOver();
        }
    };
    computeBlock(nextBlock++);
    handOver();
    // Helpers from the pool; this thread is one of its threads too.
    std::vector<QFuture<void>> helpers;
    const int threads = std::clamp(QThread::idealThreadCount(), 1, kMaxThreads);
    for (int t = 1; t < threads && nextBlock.load() < blocks; ++t)
        helpers.push_back(QtConcurrent::run(&m_pool, work, false));
    work(true);
    for (QFuture<void>& helper : helpers)
        helper.waitForFinished();
    if (stale(generation))
        return false;
    handOver();
    if (keep) {
        // The newest list goes to the back; the one it repeats is taken out of its old place.
        if (kept != m_kept.end())
            m_kept.erase(kept);
        else if (m_kept.size() == kKeptLists)
            m_kept.pop_front();
        m_kept.push_back({request, std::move(rows)});
    }
    return true;
}

void TNewNamesWorker::postRows(quint64 generation, int first, int total,
                               std::vector<TNewNameRow> rows) {
    auto shared = std::make_shared<std::vector<TNewNameRow>>(std::move(rows));
    QMetaObject::invokeMethod(
        this,
        [this, generation, first, total, shared] {
            if (!stale(generation) && OnRows)
                OnRows(first, total, *shared);
        },
        Qt::QueuedConnection);
}

} // namespace zentavo::ui
