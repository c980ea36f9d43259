// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/row_writer_thread.h"

#include <span>
#include <system_error>
#include <utility>

namespace zentavo {

namespace {
// Rows per batch: push hands the batch to the worker once it holds this many, and finish hands
// over a shorter last one.
constexpr size_t kBatchRows = 1024;
// Full batches that may queue in m_ready. With this cap, memory holds at most 8 waiting batches,
// plus the one the worker writes and the one push fills.
constexpr size_t kBatchesWaiting = 8;
} // namespace

TRowWriterThread::TRowWriterThread(TTabSeparatedOutput& lines) : m_lines(lines) {
    m_batch.reserve(kBatchRows);
    try {
        // If starting the thread throws, m_thread stays non-joinable. push and finish test that,
        // so every row is then written at once by the caller.
        m_thread = std::thread([this] { work(); });
    } catch (const std::system_error&) {
        // No thread to spare: push() writes each row itself.
    }
}

void TRowWriterThread::push(Row&& row) {
    if (!m_thread.joinable()) {
        m_lines.writeRow(row);
        return;
    }
    m_batch.push_back(std::move(row));
    if (m_batch.size() == kBatchRows)
        handOver();
}

void TRowWriterThread::handOver() {
    std::unique_lock lock(m_mutex);
    // Blocks the producer while 8 batches wait, until the worker takes one. The exchange leaves
    // m_batch empty, so reserve is needed again below.
    m_changed.wait(lock, [this] { return m_ready.size() < kBatchesWaiting; });
    m_ready.push_back(std::exchange(m_batch, {}));
    lock.unlock();
    m_changed.notify_all();
    m_batch.reserve(kBatchRows);
}

void TRowWriterThread::finish() {
    if (!m_thread.joinable())
        return;
    if (!m_batch.empty())
        handOver();
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void TRowWriterThread::work() {
    for (;;) {
        std::unique_lock lock(m_mutex);
        // Wakes on a new batch or on close. It returns only when closed and nothing is queued, so
        // every batch handed over before finish is still written.
        m_changed.wait(lock, [this] { return !m_ready.empty() || m_closed; });
        if (m_ready.empty())
            return;
        std::vector<Row> batch = std::move(m_ready.front());
        m_ready.pop_front();
        lock.unlock();
        // Wakes a producer waiting in handOver for room. Rows are encoded outside the lock, so
        // push keeps filling meanwhile.
        m_changed.notify_all();
        for (const Row& row : batch)
            m_lines.writeRow(std::span<const QString>(row.data(), row.size()));
    }
}

} // namespace zentavo
