#pragma once
// A reachability probe of one address: each check is an HTTP GET, and any HTTP answer, whatever
// its status, counts as reachable; a transport failure does not. start() checks at once and then
// every polling interval (0: no periodic checks) until stop(). After each check the status
// listener is told.

#include "platform/Clock.h"
#include "platform/Http.h"

#include <QUrl>
#include <functional>
#include <memory>

namespace caldmere {

class Reachability : public std::enable_shared_from_this<Reachability> {
public:
    Reachability(std::shared_ptr<Http> http, std::shared_ptr<Clock> clock, QUrl url);

    // The answer of the last check; false before the first.
    bool available() const { return available_; }
    qint64 pollInterval() const { return pollInterval_; }
    // Takes effect from the next check on.
    void setPollInterval(qint64 intervalMs) { pollInterval_ = intervalMs; }
    bool running() const { return running_; }
    void start();
    void stop();
    void setStatusListener(std::function<void()> listener) { statusListener_ = std::move(listener); }

private:
    void check();
    void onAnswer(quint64 generation, bool reachable);

    std::shared_ptr<Http> http_;
    std::shared_ptr<Clock> clock_;
    QUrl url_;
    bool available_ = false;
    bool running_ = false;
    qint64 pollInterval_ = 0;
    // Answers to checks sent before the last stop or start are dropped.
    quint64 generation_ = 0;
    Timer next_;
    std::function<void()> statusListener_;
};

}  // namespace caldmere
