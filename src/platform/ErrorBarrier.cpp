#include "platform/ErrorBarrier.h"

#include <QDebug>

namespace caldmere {
namespace {
UncaughtHandler& handlerSlot() {
    static UncaughtHandler handler;
    return handler;
}

// A handler that itself throws must not recurse back into the barrier.
thread_local bool reporting = false;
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
    if (reporting || !handlerSlot()) {
        qWarning().noquote() << "uncaught error in" << where << ":" << error.message;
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

}  // namespace caldmere
