#include "platform/Reachability.h"

namespace caldmere {

Reachability::Reachability(std::shared_ptr<Http> http, std::shared_ptr<Clock> clock, QUrl url)
    : http_(std::move(http)), clock_(std::move(clock)), url_(std::move(url)) {}

void Reachability::start() {
    running_ = true;
    ++generation_;
    next_.cancel();
    check();
}

void Reachability::stop() {
    running_ = false;
    ++generation_;
    next_.cancel();
}

void Reachability::check() {
    HttpRequest request;
    request.url = url_;
    request.method = "GET";
    const quint64 generation = generation_;
    std::weak_ptr<Reachability> weak = weak_from_this();
    http_->send(request, [weak, generation](const HttpReply& reply) {
        // A status line came back: the server answers, even with an error status.
        if (auto self = weak.lock()) self->onAnswer(generation, reply.ok() || reply.status > 0);
    });
}

void Reachability::onAnswer(quint64 generation, bool reachable) {
    if (generation != generation_ || !running_) return;
    available_ = reachable;
    if (statusListener_) statusListener_();
    // The listener may have stopped or restarted the probe.
    if (generation != generation_ || !running_) return;
    if (pollInterval_ > 0) next_ = clock_->after(pollInterval_, [this] { check(); });
}

}  // namespace caldmere
