#pragma once
// A private broker for one test: started through tools/broker.sh in a directory of its own, stopped when
// the object goes.

#include "platform/amqp/Connection.h"

#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace caldmere::testing {

class Broker {
public:
    // Starts a node whose heartbeat limit is the given number of seconds; started() tells whether it runs.
    explicit Broker(int heartbeatSeconds = 60);
    ~Broker();
    Broker(const Broker&) = delete;
    Broker& operator=(const Broker&) = delete;

    bool started() const { return started_; }
    QString error() const { return error_; }
    amqp::ConnectionParameters parameters() const { return parameters_; }

    // Begins stopping the node without holding up the event loop.
    void stopInBackground();
    // Stops the node and waits until every process it had is gone.
    void stop();

private:
    QTemporaryDir dir_;
    bool started_ = false;
    QString error_;
    amqp::ConnectionParameters parameters_;
    std::unique_ptr<QProcess> stopper_;
};

}  // namespace caldmere::testing
