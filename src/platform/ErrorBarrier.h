#pragma once
// The one barrier between the event loop and our code. Every entry from the loop (timer, reply,
// input, QML call) runs inside guard(); an exception is handed to the uncaught-error handler and
// never crosses Qt.

#include <QObject>
#include <QString>
#include <concepts>
#include <exception>
#include <functional>
#include <type_traits>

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

// The same for a body that answers: `fallback` when it threw. A virtual function that Qt calls
// directly (paint, itemChange, an input handler, a model's data) is a guard() call and nothing else,
// which tools/check-barrier.py checks.
template <class R, class F>
R guard(const QString& where, R fallback, F&& body) noexcept {
    try {
        return body();
    } catch (...) {
        reportCurrentException(where);
        return fallback;
    }
}

// A slot of a connection made by address rather than by name (a lambda, a function object or a
// member function) is called straight from the signal, past the barrier of the meta call; this runs
// it inside guard(). It takes whatever leading arguments of the signal the slot takes, as Qt does.
template <class F>
class GuardedSlot {
public:
    explicit GuardedSlot(F body, QString where = QStringLiteral("signal"))
        : body_(std::move(body)), where_(std::move(where)) {}
    template <class... A>
    requires std::invocable<F&, A...>
    void operator()(A&&... arguments) {
        guard(where_, [&] { std::invoke(body_, std::forward<A>(arguments)...); });
    }

private:
    F body_;
    QString where_;
};

// What Qt calls later on our behalf is called from Qt's own frames too: a QTimer::singleShot, a
// queued QMetaObject::invokeMethod, a thread pool's task. Hand Qt guarded(body) in place of body and
// the call runs inside guard() (tools/check-barrier.py fails on one handed over bare). A throw left
// to the event loop's barrier would unwind Qt's timer and queued-call frames on its way there (a
// single-shot timer whose call threw is never deleted).
template <class F>
GuardedSlot<std::decay_t<F>> guarded(F&& body) {
    return GuardedSlot<std::decay_t<F>>(std::forward<F>(body), QStringLiteral("later"));
}

namespace barrier_detail {
template <class Signal>
using SenderOf = const typename QtPrivate::FunctionPointer<Signal>::Object;
template <class Method>
using ReceiverOf = typename QtPrivate::FunctionPointer<Method>::Object;

template <class Receiver, class Method>
auto memberSlot(Receiver* receiver, Method method) {
    return [ receiver, method ]<class... A>(A && ... arguments) requires std::invocable<Method, Receiver*, A...> {
        std::invoke(method, receiver, std::forward<A>(arguments)...);
    };
}
}  // namespace barrier_detail

// QObject::connect with the slot inside the barrier: every connection to a lambda, a function
// object or one of our member functions goes through here (tools/check-barrier.py fails on one that
// does not). The receiver or context ends the connection when it goes, as with QObject::connect.
template <class Signal, class Slot>
requires(!std::is_member_function_pointer_v<Slot>) QMetaObject::Connection
    connectGuarded(barrier_detail::SenderOf<Signal>* sender, Signal signal, const QObject* context, Slot slot,
                   Qt::ConnectionType type = Qt::AutoConnection) {
    return QObject::connect(sender, signal, context, GuardedSlot<Slot>(std::move(slot)), type);
}

template <class Signal, class Method>
requires std::is_member_function_pointer_v<Method> QMetaObject::Connection connectGuarded(
    barrier_detail::SenderOf<Signal>* sender, Signal signal, barrier_detail::ReceiverOf<Method>* receiver,
    Method method, Qt::ConnectionType type = Qt::AutoConnection) {
    auto slot = barrier_detail::memberSlot(receiver, method);
    return QObject::connect(sender, signal, receiver, GuardedSlot<decltype(slot)>(std::move(slot)), type);
}

// Without a context: the connection lives as long as the sender.
template <class Signal, class Slot>
QMetaObject::Connection connectGuarded(barrier_detail::SenderOf<Signal>* sender, Signal signal, Slot slot) {
    return QObject::connect(sender, signal, GuardedSlot<Slot>(std::move(slot)));
}

}  // namespace caldmere
