#pragma once
// The application object with the barrier around every event the loop delivers: input, timers,
// sockets and replies. The client and the test programs run on it alike.

#include <QGuiApplication>

namespace caldmere {

class GuardedApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace caldmere
