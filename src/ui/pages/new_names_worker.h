// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/name_clashes.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Computes the new name of every file of a project off the window thread, by the run's own name
// computation, and hands the rows over in order as they are ready; a newer request abandons an
// older one at once.
namespace zentavo {
class TRenamingRules;
}

namespace zentavo::ui {

// What the new names depend on.
struct TNewNamesRequest {
    QStringList Files;
    QStringList FilenameActions;
    QStringList ExtensionActions;
    bool BreakOnError = true;
    QString TargetDir;
    bool Moving = true; // a moving run, whose files make room for each other
};

// One file of the list.
struct TNewNameRow {
    QString Current; // the file name now
    QString NewName; // the new file name; empty when Error is set
    QString Target;  // the full target path; empty when Error is set
    QString Error;   // the engine's message when the file gets no new name
};

class TNewNamesWorker : public QObject {
    Q_OBJECT

public:
    explicit TNewNamesWorker(QObject* parent = nullptr);
    // Abandons the request being computed and waits for its threads to end.
    ~TNewNamesWorker() override;

    // Starts computing the names of a request; a request still being computed is abandoned and
    // nothing more of it is handed over.
    void Request(TNewNamesRequest request);
    // Whether the newest request has not yet been handed over completely.
    bool Busy() const { return m_finished != m_requested.load(); }

    // Called on the window thread, in list order: rows [first, first + rows.size()) of a list of
    // total rows (first 0 starts a new list; an empty list comes as one call with no rows).
    std::function<void(int first, int total, std::vector<TNewNameRow>& rows)> OnRows;
    // Called on the window thread after the last rows: the clash of every row.
    std::function<void(std::vector<TNameClash>& clashes)> OnClashes;

Q_SIGNALS:
    // The newest request has been handed over completely.
    void Finished();

private:
    // Starts computing the pending request, if any, on the pool. Window thread only.
    void startPending();
    void compute(const TNewNamesRequest& request, quint64 generation);
    // Computes the names on a few threads and hands the rows over in order; false when a newer
    // request came meanwhile.
    bool computeNames(const TNewNamesRequest& request, const TRenamingRules& rules,
                      quint64 generation, std::vector<TListedName>& names);
    bool stale(quint64 generation) const;
    // A list computed lately, kept for a request that gives the same names.
    struct TKeptList {
        TNewNamesRequest Request;
        std::vector<TNewNameRow> Rows;
    };
    void postRows(quint64 generation, int first, int total, std::vector<TNewNameRow> rows);

    // The newest request not yet started, and whether one is being computed: window thread only.
    // A request that comes while another is computed waits here, and only the newest of those
    // that came meanwhile is computed.
    std::optional<TNewNamesRequest> m_pending;
    bool m_computing = false;
    std::atomic<quint64> m_requested{0};
    // The newest lists computed, the newest last: touched only by the request being computed.
    std::deque<TKeptList> m_kept;
    quint64 m_finished = 0; // window thread only
    QFutureWatcher<void> m_computed;
    QThreadPool m_pool; // last: its threads end before anything above goes
};

} // namespace zentavo::ui
