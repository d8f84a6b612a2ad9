#pragma once
// What a handler sees of its call: the parameters, the signed-in player, the server's parts, and
// a place for the broker messages that go back in the reply's `notifications`.

#include "devserver/lib/DevServer.h"

namespace caldmere::devserver {

class CallContext {
public:
    CallContext(DevServer& server, const Call& call, std::vector<Json>& notifications, std::optional<Account> player)
        : server_(server), call_(call), notifications_(notifications), player_(std::move(player)) {}

    const Call& call() const { return call_; }
    const Json& parameter(std::size_t index) const { return call_.parameter(index); }

    DevServer& server() { return server_; }
    Store& store() { return server_.store(); }
    const GameData& data() const { return server_.data(); }
    Random& random() { return server_.random(); }
    qint64 now() const { return server_.clock().now(); }

    // The session's player; present for every handler that needs a session.
    bool hasPlayer() const { return player_.has_value(); }
    Account& player() { return *player_; }

    // Whether a user id parameter names the session's own player.
    bool isOwnId(const Json& userId) const { return player_ && textOf(userId) == player_->idText(); }
    // The reply to a call that acts for another player than the session's.
    static Json notYours();

    // A broker message for this player, delivered in the reply.
    void notify(Json message) { notifications_.push_back(std::move(message)); }
    std::vector<Json>& notifications() { return notifications_; }

private:
    DevServer& server_;
    const Call& call_;
    std::vector<Json>& notifications_;
    std::optional<Account> player_;
};

}  // namespace caldmere::devserver
