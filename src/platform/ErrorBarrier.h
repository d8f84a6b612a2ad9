#pragma once
// The one barrier between the event loop and our code. Every entry from the loop (timer, reply,
// input, QML call) runs inside guard(); an exception is handed to the uncaught-error handler and
// never crosses Qt.

#include <QString>
#include <exception>
#include <functional>

namespace caldmere {

struct UncaughtError {
    QString where;    // which kind of entry caught it: "timer", "event", "qml", ...
    QString message;  // what() of the exception, or a fixed text for a non-standard one
    std::exception_ptr error;
};

using UncaughtHandler = std::function<void(const UncaughtError&)>;

// Installs the handler and returns the previous one. Without a handler the error is written to
// the debug output.
UncaughtHandler setUncaughtHandler(UncaughtHandler handler);

// Reports the exception in flight; call only from inside a catch block.
void reportCurrentException(const QString& where) noexcept;

template <class F>
void guard(const QString& where, F&& body) noexcept {
    try {
        body();
    } catch (...) {
        reportCurrentException(where);
    }
}

}  // namespace caldmere
