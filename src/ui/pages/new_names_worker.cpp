// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pages/new_names_worker.h"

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
            const QString& source = files.at(i);
            TListedName& name = names[size_t(i)];
            name = listedName(rules, i, source, request.TargetDir, false);
            rows[size_t(i)] = {platform::extractFileName(source), name.NewFileName, name.Target,
                               name.Error};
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
                 std::vector<TNewNameRow>(std::make_move_iterator(rows.begin() + first),
                                          std::make_move_iterator(rows.begin() + last)));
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
