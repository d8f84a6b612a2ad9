/*
 * Loads the server's parts and carries each call from its body to its reply. call() parses, looks
 * for a reply given before, then hands over to dispatch(), which tries faults, handler and session
 * in that order and runs the handler. Messages gathered on the way are joined to the reply, and
 * replies of handlers that finished are kept for retries. Failures travel back as ordinary
 * replies.
 */
#include "devserver/lib/DevServer.h"

#include "devserver/lib/CallContext.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

#include <QDir>
#include <QRandomGenerator>
#include <exception>

namespace caldmere::devserver {

// Rooms are read against the loaded game data, so that comes first. A part that fails to load ends
// the start with a null pointer.
std::unique_ptr<DevServer> DevServer::open(DevServerOptions options, std::shared_ptr<Clock> clock, QString* error) {
    auto data = GameData::load(options.dataFiles, error);
    if (!data) return nullptr;
    auto rooms = RoomData::load(options.dataFiles, *data, error);
    if (!rooms) return nullptr;
    auto store = Store::open(options.dataDir, error);
    if (!store) return nullptr;
    return std::unique_ptr<DevServer>(
        new DevServer(std::move(options), std::move(clock), std::move(store), std::move(*data), std::move(*rooms)));
}

// Members are built in the order the class declares them: pictures_ and random_ read options_, and
// outbox_ takes clock_. Rooms receives *this before slotTournaments_ exists and before the
// handlers are added, so its constructor cannot count on either.
DevServer::DevServer(DevServerOptions options, std::shared_ptr<Clock> clock, std::unique_ptr<Store> store,
                     GameData data, RoomData rooms)
    : options_(std::move(options)),
      clock_(std::move(clock)),
      store_(std::move(store)),
      data_(std::move(data)),
      pictures_(QDir(options_.dataFiles).filePath(QStringLiteral("pictures"))),
      random_(options_.seed ? Random(*options_.seed) : Random()),
      outbox_(clock_),
      rooms_(std::make_unique<Rooms>(*this, std::move(rooms))),
      slotTournaments_(std::make_unique<SlotTournaments>(*this)) {
    addAllServices(handlers_);
    if (options_.broker) outbox_.connect(*options_.broker);
}

QString DevServer::pictureUrl(const QString& path) const {
    QString base = options_.publicUrl;
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    return base + QStringLiteral("pictures/") + path;
}

QString DevServer::issueFacebookToken(const QString& facebookId, const QString& name) {
    // Four 32-bit words make 16 random bytes, written as 32 hex digits after the prefix.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    const QString token = QStringLiteral("dev-") +
                          QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof(words)).toHex());
    store_->addFacebookToken(token, FacebookIdentity{facebookId, name}, clock_->now());
    return token;
}

Json DevServer::call(const Headers& headers, const QByteArray& body) {
    // The size is checked before parsing, so an overlong body costs no parse.
    if (body.size() > MaxBody) return reply::failure(code::InvalidFormat, QStringLiteral("The call is too long."));
    const Json parsed = parseBounded(body);
    if (parsed.is_discarded()) return reply::failure(code::InvalidFormat, QStringLiteral("The call is not JSON."));
    return call(headers, parsed);
}

Json DevServer::call(const Headers& headers, const Json& body) {
    QString error;
    const auto parsed = parseCall(body, headers, &error);
    if (!parsed) return reply::failure(code::InvalidFormat, error);
    const qint64 now = clock_->now();
    // Replays come before faults, so a fault set in the meantime does not touch a retry that
    // already has its answer.
    if (auto replayed = replies_.find(*parsed, now)) return *replayed;

    std::vector<Json> notifications;
    Outcome outcome = dispatch(*parsed, notifications);
    Json& answer = outcome.reply;
    if (reply::isNone(answer)) return answer;
    // The client reads notifications at the top of a reply only, so a batch's come up here.
    if (!notifications.empty() && answer.is_object()) {
        // operator[] adds a null entry when the key is absent, which the next line turns into a
        // list; messages the handler put there itself stay in front.
        Json& list = answer["notifications"];
        if (!list.is_array()) list = Json::array();
        for (Json& message : notifications) list.push_back(std::move(message));
    }
    // Replies from faults, failed session checks and handlers that threw have acted false, so a
    // retry of those runs afresh.
    if (outcome.acted) replies_.store(*parsed, answer, now);
    return answer;
}

DevServer::Outcome DevServer::dispatch(const Call& call, std::vector<Json>& notifications) {
    // Faults are taken before the handler lookup, so one can be set even for a method that has no
    // handler.
    if (auto fault = faults_.take(call.service, call.method, call.parameters)) {
        switch (fault->kind) {
            case Fault::Kind::Hang:
                return {reply::none()};
            case Fault::Kind::Answer:
                return {fault->answer};
            case Fault::Kind::Fail:
                return {reply::failure(fault->code, QStringLiteral("Fault set for %1.").arg(call.name()))};
        }
    }
    const HandlerTable::Entry* entry = handlers_.find(call.service, call.method);
    if (!entry) {
        unknownMethods_.insert(call.name());
        return {reply::failure(code::Failed, QStringLiteral("No method %1.").arg(call.name()))};
    }

    std::optional<Account> player;
    if (entry->access == Access::Player) {
        if (call.sessionId.isEmpty()) return {reply::failure(code::EmptySession, QStringLiteral("No session."))};
        const auto accountId = store_->sessionAccount(call.sessionId);
        // An unknown session and a session whose account is gone both end in InvalidSession.
        if (accountId) player = store_->account(*accountId);
        if (!player) return {reply::failure(code::InvalidSession, QStringLiteral("Invalid session."))};
    }

    if (player) {
        // The queue is emptied before the handler runs, so a message the handler queues for this
        // same player waits for a later dispatch.
        const auto waiting = pending_.find(player->id);
        if (waiting != pending_.end()) {
            for (Json& message : waiting->second) notifications.push_back(std::move(message));
            pending_.erase(waiting);
        }
    }
    // player is moved from here, so the lookup by its id has to come first. It is empty for
    // handlers that need no session, and those must not call player().
    CallContext context(*this, call, notifications, std::move(player));
    try {
        return {entry->handler(context), true};
    } catch (const std::exception& error) {
        // One bad call must not take the server down; the client sees an ordinary failure.
        return {reply::failure(code::Failed, QStringLiteral("%1 failed: %2").arg(call.name(), qText(error.what())))};
    }
}

Json CallContext::notYours() {
    return reply::failure(code::NoPermission, QStringLiteral("The call names another player."));
}

}  // namespace caldmere::devserver
