// SPDX-License-Identifier: GPL-3.0-or-later
// Work held back while something holds the window: it runs from the event loop once the window is
// free, never inside the loop of a wait for work on another thread.
#include "ui/pages/worker_run.h"
#include "ui/window_free.h"

#include <QPointer>
#include <QSemaphore>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zentavo::ui;

TEST(WindowFree, AStepMadeDuringAWaitRunsOnlyAfterTheWaitHasEnded) {
    QObject owner;
    bool ran = false;
    bool heldWhenLooked = false;
    QSemaphore looked;
    QPointer<TWindowFreeStep> step;
    // While the window waits for the work: the step is made and looks at once, then the work may
    // end.
    QTimer::singleShot(0, &owner, [&] {
        step = new TWindowFreeStep(&owner, [&] { ran = true; });
        QTimer::singleShot(0, &owner, [&] {
            heldWhenLooked = step && step->Looked() && !ran;
            looked.release();
        });
    });
    TWorkerProgress progress;
    runOffWindowThread([&](TWorkerProgress&) { EXPECT_TRUE(looked.tryAcquire(1, 60000)); },
                       progress, {}, {}, 60000);
    EXPECT_TRUE(heldWhenLooked);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 60000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return step.isNull(); }, 60000)); // gone once it has run
}
