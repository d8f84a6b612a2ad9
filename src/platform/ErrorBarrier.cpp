#include "platform/ErrorBarrier.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

namespace caldmere {
namespace {
UncaughtHandler& handlerSlot() {
    static UncaughtHandler handler;
    return handler;
}

// A handler that itself throws must not recurse back into the barrier.
thread_local bool reporting = false;

void deliver(const UncaughtError& error) noexcept {
    if (reporting || !handlerSlot()) {
        qWarning().noquote() << "uncaught error in" << error.where << ":" << error.message;
        return;
    }
    reporting = true;
    try {
        handlerSlot()(error);
    } catch (...) {
        qWarning().noquote() << "the uncaught-error handler failed on:" << error.message;
    }
    reporting = false;
}
}  // namespace

UncaughtHandler setUncaughtHandler(UncaughtHandler handler) { return std::exchange(handlerSlot(), std::move(handler)); }

void reportCurrentException(const QString& where) noexcept {
    UncaughtError error{where, QStringLiteral("unknown error"), std::current_exception()};
    try {
        std::rethrow_exception(error.error);
    } catch (const std::exception& e) {
        error.message = QString::fromUtf8(e.what());
    } catch (...) {
    }
    // Caught off the event loop's thread (a thread pool's task): the handler is the loop's, and
    // hears of it there, as of every other error.
    QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread()) {
        try {
            QMetaObject::invokeMethod(
                application, [error] { deliver(error); }, Qt::QueuedConnection);
        } catch (...) {
            qWarning().noquote() << "uncaught error in" << where << ":" << error.message;
        }
        return;
    }
    deliver(error);
}

}  // namespace caldmere
