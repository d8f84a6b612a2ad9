#pragma once
// An in-memory HTTP transport: a handler answers each request, later, on the fake clock.

#include "platform/Clock.h"
#include "platform/Http.h"

namespace caldmere::testing {

class FakeHttp : public Http {
public:
    // A handler's reply with this status is never delivered: the request hangs.
    static constexpr int Hang = -1;
    using Handler = std::function<HttpReply(const HttpRequest&)>;
    FakeHttp(std::shared_ptr<Clock> clock, Handler handler = {})
        : clock_(std::move(clock)), handler_(std::move(handler)) {}

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    void setLatency(qint64 ms) { latency_ = ms; }
    const std::vector<HttpRequest>& requests() const { return requests_; }
    // A long drive that reads no requests keeps none, so its memory stays flat.
    void keepRequests(bool keep) {
        keep_ = keep;
        if (!keep) requests_ = {};
    }

    // The application that sent the requests still in flight has gone (a start again stands for a new
    // process): their replies are never delivered, as a new process never hears the last one's.
    void dropInFlight() { ++generation_; }

    void send(const HttpRequest& request, Callback callback) override {
        if (keep_) requests_.push_back(request);
        clock_->defer(latency_, [this, request, callback, generation = generation_] {
            if (generation != generation_) return;
            const HttpReply reply =
                handler_ ? handler_(request) : HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("no server")};
            if (reply.status != Hang) callback(reply);
        });
    }

private:
    std::shared_ptr<Clock> clock_;
    Handler handler_;
    qint64 latency_ = 20;
    bool keep_ = true;
    quint64 generation_ = 0;
    std::vector<HttpRequest> requests_;
};

}  // namespace caldmere::testing
