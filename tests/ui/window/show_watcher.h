// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include <functional>

// Acts on every window of type W that is shown while the watcher lives, on the window thread's
// next turn (inside the dialog's own event loop when it is modal): a test reacts to a dialog the
// moment it comes up, without a timer that looks for it.
template <typename W> class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(std::function<void(W&)> act) : m_act(std::move(act)) {
        qApp->installEventFilter(this);
    }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }
    ShowWatcher(const ShowWatcher&) = delete;
    ShowWatcher& operator=(const ShowWatcher&) = delete;

    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* window = qobject_cast<W*>(watched); window && window->isWindow()) {
                ++shown;
                QMetaObject::invokeMethod(
                    this,
                    [this, guard = QPointer<W>(window)] {
                        if (guard)
                            m_act(*guard);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    std::function<void(W&)> m_act;
};
