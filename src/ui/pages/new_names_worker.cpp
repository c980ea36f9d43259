#include "ui/pages/new_names_worker.h"

#include "engine/renaming_rules.h"
#include "platform/paths.h"

#include <chrono>
#include <memory>

namespace zentavo::ui {

namespace {

// The first hand-over fills a screen of the list at once; later ones come at least this often,
// so that a long list visibly fills, and hold at most this many rows.
constexpr int kFirstRows = 128;
constexpr int kMaxRows = 16384;
constexpr auto kHandOverInterval = std::chrono::milliseconds(40);
// Files between two looks at whether the request is still the newest.
constexpr int kStaleStride = 64;

} // namespace

TNewNamesWorker::TNewNamesWorker(QObject* parent) : QObject(parent), m_thread([this] { run(); }) {}

TNewNamesWorker::~TNewNamesWorker() {
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
        ++m_requested;
    }
    m_wake.notify_all();
    m_thread.join();
}

void TNewNamesWorker::Request(TNewNamesRequest request) {
    {
        const std::lock_guard lock(m_mutex);
        m_pending = std::move(request);
        ++m_requested;
    }
    m_wake.notify_all();
}

bool TNewNamesWorker::stale(quint64 generation) const {
    return m_requested.load(std::memory_order_relaxed) != generation;
}

void TNewNamesWorker::run() {
    for (;;) {
        TNewNamesRequest request;
        quint64 generation = 0;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || m_pending.has_value(); });
            if (m_stop)
                return;
            request = std::move(*m_pending);
            m_pending.reset();
            generation = m_requested.load();
        }
        compute(request, generation);
    }
}

void TNewNamesWorker::compute(const TNewNamesRequest& request, quint64 generation) {
    const TRenamingRules rules(request.FilenameActions, request.ExtensionActions,
                               request.BreakOnError);
    const QStringList& files = request.Files;
    const int total = int(files.size());
    std::vector<TListedName> names;
    names.reserve(size_t(total));
    std::vector<TNewNameRow> rows;
    int first = 0;
    int limit = kFirstRows;
    auto lastHandOver = std::chrono::steady_clock::now();
    for (int i = 0; i < total; ++i) {
        if (i % kStaleStride == 0 && stale(generation))
            return;
        const QString& source = files.at(i);
        names.push_back(listedName(rules, i, source, request.TargetDir));
        const TListedName& name = names.back();
        rows.push_back(
            {platform::extractFileName(source), name.NewFileName, name.Target, name.Error});
        const bool full = int(rows.size()) >= limit;
        if (full || (i % kStaleStride == 0 &&
                     std::chrono::steady_clock::now() - lastHandOver >= kHandOverInterval)) {
            const int count = int(rows.size());
            postRows(generation, first, total, std::move(rows));
            rows = {};
            first += count;
            limit = kMaxRows;
            lastHandOver = std::chrono::steady_clock::now();
        }
    }
    if (!rows.empty() || total == 0)
        postRows(generation, first, total, std::move(rows));

    auto clashes = std::make_shared<std::vector<TNameClash>>(
        findNameClashes(files, names, true, [this, generation] { return stale(generation); }));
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
