#pragma once
// The dev server's logic, answering calls in memory:
//
//     Json reply = server.call(headers, body);
//
// The program puts it on loopback HTTP; journeys call it directly on the fake clock. A call runs
// through the replies already given (a retry is answered again without acting again), the faults
// that tests set, the session check and its handler.

#include "devserver/lib/Call.h"
#include "devserver/lib/Faults.h"
#include "devserver/lib/GameData.h"
#include "devserver/lib/HandlerTable.h"
#include "devserver/lib/LogCollector.h"
#include "devserver/lib/Pictures.h"
#include "devserver/lib/ReplayCache.h"
#include "devserver/lib/Store.h"
#include "devserver/lib/rooms/Outbox.h"
#include "devserver/lib/rooms/Rooms.h"
#include "devserver/lib/rooms/SlotTournaments.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace caldmere::devserver {

struct DevServerOptions {
    QString dataDir;  // the database and other state; empty keeps it all in memory
    QString dataFiles = QStringLiteral(CALDMERE_DEVSERVER_DATA);  // levels.json, player.json, lobbies.json,
                                                                  // packages.json, achievements.json, pictures/
    std::optional<quint64> seed;                                  // fixes chance
    double pace = 1.0;                                            // how much faster than real rounds run
    QString publicUrl = QStringLiteral("http://127.0.0.1:8470");  // base of the addresses handed out
    // The private broker that room messages go to; without one they are kept in memory (outbox()).
    std::optional<amqp::ConnectionParameters> broker;
    // Whether players get their client-side billboards at login. The program offers them; in
    // memory a test asks for them, so that a journey meets no billboard it did not ask for.
    bool offerBillboards = false;
};

class DevServer {
public:
    static constexpr qsizetype MaxBody = 1024 * 1024;

    static std::unique_ptr<DevServer> open(DevServerOptions options, std::shared_ptr<Clock> clock, QString* error);

    // One call; reply::isNone() of the reply means it is never answered.
    Json call(const Headers& headers, const Json& body);
    // The same from the body's text, as it comes over HTTP.
    Json call(const Headers& headers, const QByteArray& body);

    // Runs one call or one sub-call of a batch, leaving its notifications in `notifications`.
    struct Outcome {
        Json reply;
        bool acted = false;  // a handler ran; replies given before that are not replayed
    };
    Outcome dispatch(const Call& call, std::vector<Json>& notifications);

    HandlerTable& handlers() { return handlers_; }
    Faults& faults() { return faults_; }
    LogCollector& logs() { return logs_; }
    Store& store() { return *store_; }
    const GameData& data() const { return data_; }
    // The tables in place, for a test that needs a game of its own (a machine with fixed reels).
    GameData& editableData() { return data_; }
    const Pictures& pictures() const { return pictures_; }
    Clock& clock() { return *clock_; }
    Random& random() { return random_; }
    Rooms& rooms() { return *rooms_; }
    SlotTournaments& slotTournaments() { return *slotTournaments_; }
    Outbox& outbox() { return outbox_; }
    const DevServerOptions& options() const { return options_; }

    void setPublicUrl(const QString& url) { options_.publicUrl = url; }
    // The address of a picture below the pictures folder.
    QString pictureUrl(const QString& path) const;

    // A Facebook access token that logs in as the given Facebook user. The Facebook stand-in's
    // paths hand these out; tests take them here.
    QString issueFacebookToken(const QString& facebookId, const QString& name);

    // The support messages players sent, oldest first; they go to the server's log as well.
    struct SupportMessage {
        QString from, subject, body;
    };
    std::vector<SupportMessage>& supportMessages() { return supportMessages_; }

    // The surveys each player finished, by player id: a survey pays its reward once.
    std::map<qint64, std::set<qint64>>& finishedSurveys() { return finishedSurveys_; }

    // What players shared through the Facebook stand-in, oldest first: a wall post or an
    // open-graph story such as a won place ("win"), a level reached ("reach").
    struct FacebookShare {
        QString facebookId;
        QString kind;  // "feed", or the story's action with its namespace, "caldmere:win"
        Json fields;   // the post's form fields, the access token left out
    };
    std::vector<FacebookShare>& facebookShares() { return facebookShares_; }
    // The photos players uploaded, oldest first: the file of each upload form.
    struct FacebookPhoto {
        QString facebookId;
        QString fileName;
        QByteArray bytes;
    };
    std::vector<FacebookPhoto>& photos() { return photos_; }

    // A message for one player that rides in the notifications of that player's next call, wherever
    // the player is (a gift that arrived, for instance).
    void notifyPlayer(qint64 accountId, Json message) { pending_[accountId].push_back(std::move(message)); }
    // A login drops what was queued while the player was away: the start-up loads it all afresh.
    void forgetNotices(qint64 accountId) { pending_.erase(accountId); }

    // The rewarded-video events the networks' callback has paid, by event id.
    std::set<QString>& rewardedVideoEvents() { return rewardedVideoEvents_; }
    // The billboards' state of this run: how many lists each player has had (the showcase
    // billboard moves on by one with each), and the giveaways each has claimed.
    struct BillboardState {
        std::map<qint64, int> listsServed;
        std::set<std::pair<qint64, QString>> giveawaysClaimed;
    };
    BillboardState& billboards() { return billboards_; }
    void setOfferBillboards(bool offer) { options_.offerBillboards = offer; }

    // The calls of this run that named a method the server has no handler for, as "Service.method",
    // each once: a client call that nothing answers.
    const std::set<QString>& unknownMethods() const { return unknownMethods_; }

private:
    DevServer(DevServerOptions options, std::shared_ptr<Clock> clock, std::unique_ptr<Store> store, GameData data,
              RoomData rooms);

    DevServerOptions options_;
    std::shared_ptr<Clock> clock_;
    std::unique_ptr<Store> store_;
    GameData data_;
    Pictures pictures_;
    Random random_;
    HandlerTable handlers_;
    Faults faults_;
    std::set<QString> unknownMethods_;
    std::vector<FacebookShare> facebookShares_;
    std::vector<FacebookPhoto> photos_;
    std::map<qint64, std::vector<Json>> pending_;
    std::set<QString> rewardedVideoEvents_;
    ReplayCache replies_;
    LogCollector logs_;
    std::vector<SupportMessage> supportMessages_;
    std::map<qint64, std::set<qint64>> finishedSurveys_;
    BillboardState billboards_;
    Outbox outbox_;
    std::unique_ptr<Rooms> rooms_;  // last, so that its timers go first
    std::unique_ptr<SlotTournaments> slotTournaments_;
};

}  // namespace caldmere::devserver
