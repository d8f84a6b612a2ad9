// What Qt calls later on our behalf (a timer's call, a queued call): Qt calls it from its own
// frames, so a throw in it must be reported before it gets there. Past the barrier, the throw
// reaches the event loop's barrier through Qt's timer frames, and Qt's single-shot timer, which
// deletes itself after its call, stays behind.

#include "platform/ErrorBarrier.h"

#include <gtest/gtest.h>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <stdexcept>

using namespace caldmere;

namespace {
int singleShotTimers() {
    int count = 0;
    for (QObject* child : QAbstractEventDispatcher::instance()->children())
        if (qstrcmp(child->metaObject()->className(), "QSingleShotTimer") == 0) ++count;
    return count;
}

}  // namespace

TEST(LaterCallBarrier, AThrowInATimersOrAQueuedCallIsReportedAndQtGoesOn) {
    QStringList caught;
    const UncaughtHandler previous = setUncaughtHandler(
        [&](const UncaughtError& error) { caught << error.where + QStringLiteral(": ") + error.message; });
    const int timersBefore = singleShotTimers();
    QObject context;
    bool after = false;
    QTimer::singleShot(1, &context, guarded([] { throw std::runtime_error("the timer's call failed"); }));
    QMetaObject::invokeMethod(&context, guarded([] { throw std::runtime_error("the queued call failed"); }),
                              Qt::QueuedConnection);
    QTimer::singleShot(5, &context, guarded([&] { after = true; }));
    const QDeadlineTimer deadline(5000);
    while (!after && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(after);
    caught.sort();
    EXPECT_EQ(caught, QStringList({QStringLiteral("later: the queued call failed"),
                                   QStringLiteral("later: the timer's call failed")}));
    EXPECT_EQ(singleShotTimers(), timersBefore);
    setUncaughtHandler(previous);
}

// A thread pool's task: the handler hears of its throw on the event loop's thread, as of any other.
TEST(LaterCallBarrier, AThrowInAThreadPoolsTaskReachesTheHandlerOnTheLoopsThread) {
    QStringList caught;
    QThread* heardOn = nullptr;
    const UncaughtHandler previous = setUncaughtHandler([&](const UncaughtError& error) {
        caught << error.where + QStringLiteral(": ") + error.message;
        heardOn = QThread::currentThread();
    });
    QThreadPool pool;
    pool.start(guarded([] { throw std::runtime_error("the task failed"); }));
    pool.waitForDone();
    const QDeadlineTimer deadline(5000);
    while (caught.isEmpty() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(caught, QStringList{QStringLiteral("later: the task failed")});
    EXPECT_EQ(heardOn, QCoreApplication::instance()->thread());
    setUncaughtHandler(previous);
}
