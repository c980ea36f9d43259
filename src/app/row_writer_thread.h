// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/tsv_output.h"

#include <QString>

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// A dry run of many files spends a good part of its time turning rows into bytes. The rows are
// handed, a batch at a time, to a thread of their own that encodes and writes them in order,
// while the run goes on with the next files. At most a few batches wait, so memory stays small
// however long the list is.
namespace zentavo {

class TRowWriterThread {
public:
    using Row = std::array<QString, 5>;

    // Rows go to lines, which nothing else may use until finish() returns. When no thread can be
    // started, every row is written at once by the caller's thread instead.
    explicit TRowWriterThread(TTabSeparatedOutput& lines);
    ~TRowWriterThread() { finish(); }
    TRowWriterThread(const TRowWriterThread&) = delete;
    TRowWriterThread& operator=(const TRowWriterThread&) = delete;

    void push(Row&& row);
    // Writes what is left and waits until every row is written.
    void finish();

private:
    void handOver();
    void work();

    TTabSeparatedOutput& m_lines;
    std::vector<Row> m_batch;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::vector<Row>> m_ready;
    bool m_closed = false;
    std::thread m_thread;
};

} // namespace zentavo
