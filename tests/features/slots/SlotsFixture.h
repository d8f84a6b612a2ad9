/*
 * Runs the whole application against an HTTP handler that lives in the test. A request that names
 * the slots service is recorded, then handed to the script, whose Json goes back as the reply; a
 * null answer becomes a transport error. The free functions build the records for those replies
 * and for the model, and their numbers are what the tests expect. Set the script before advancing
 * the clock past a call, since without one the call fails. The broadcast server is replaced too,
 * by one that only notes the channels asked for.
 */
#pragma once
// The application with a scripted game server for the slot machine: each "SlotsService" call is
// kept with its parameters and answered by the test's script, later, on the fake clock.

#include "support/Driver.h"

#include "core/contracts/IBroadcastServer.h"
#include "core/contracts/ILevelUpQueueModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISlotsGameModel.h"
#include "core/events/SlotsEvent.h"
#include "core/records/GameRoomVO.h"
#include "core/records/SlotSymbolDTO.h"
#include "core/records/UserVO.h"
#include "core/util/Model.h"

#include <functional>

namespace caldmere::testing {

// A machine of three reels and five lines; `blank` names the blank of the first reel's strip.
inline Json machineRecord(const char* blank = "Blank") {
    auto symbol = [](const char* name) {
        return Json{{"name", name}, {"assetKey", name}, {"imageUrl", std::string("http://pictures/") + name + ".png"}};
    };
    auto column = [&](const char* a, const char* b, const char* c) {
        return Json::array({symbol(a), symbol(b), symbol(c)});
    };
    // One strip of four serves all three reels, with the blank at index 1 and without a picture.
    Json strip =
        Json::array({symbol("Cherry"), Json{{"name", blank}, {"imageUrl", ""}}, symbol("Bar"), symbol("Seven")});
    Json reels = Json::array();
    for (int i = 0; i < 3; ++i)
        reels.push_back({{"name", "reel" + std::to_string(i)}, {"visibleRows", 3}, {"symbols", strip}});
    // Each line gives the row it crosses on each reel: three straight ones, then the two
    // diagonals, so 0, 1, 2 runs from top left to bottom right.
    Json lines = Json::array();
    for (Json positions : {Json{0, 0, 0}, Json{1, 1, 1}, Json{2, 2, 2}, Json{0, 1, 2}, Json{2, 1, 0}})
        lines.push_back({{"positions", positions}});
    // currentState is ordered by reel, then by row: reel 1, row 2 is "Cherry".
    return {{"name", "LuckySevens"},
            {"symbols", Json::array({symbol("Cherry"), symbol("Bar"), symbol("Seven"), Json{{"name", blank}}})},
            {"payLines", lines},
            {"reels", reels},
            {"currentState", Json::array({column("Cherry", "Bar", "Seven"), column("Bar", "Seven", "Cherry"),
                                          column("Seven", "Cherry", "Bar")})}};
}

// City 12, a slot machine with per-line bets 10, 30 and 50.
inline Json cityRecord(Json extra = Json::object()) {
    // The bets are out of order, so a test can see them sorted; over five lines they total 50, 150
    // and 250.
    Json city = {{"id", 40},
                 {"realId", 12},
                 {"name", "LuckySevens"},
                 {"key", "lucky-sevens"},
                 {"type", "slot"},
                 {"bets", {30, 10, 50}},
                 {"defaultBet", 30},
                 {"chatRoom", "chat:12"},
                 {"slotBigWinRate", 10},
                 {"unlocked", true},
                 {"slotMachine", machineRecord()}};
    // Replaces whole top-level keys and adds new ones. Nested objects are not merged, so an extra
    // "slotMachine" must be a complete machine.
    city.update(extra);
    return city;
}

// One spin's grid: every row of every reel the same symbol.
inline Json grid(const char* name) {
    Json cell = {{"name", name}, {"imageUrl", std::string("http://pictures/") + name + ".png"}};
    return Json::array(
        {Json::array({cell, cell, cell}), Json::array({cell, cell, cell}), Json::array({cell, cell, cell})});
}

// The default of 5000 coins differs from the 1000 the fixture starts with, so a balance taken from
// the reply can be told from the old one.
inline Json spinReply(Json spinResult, qint32 coins = 5000, qint32 xp = 77) {
    return {{"_returnCode", 0},
            {"result",
             {{"spinResult", std::move(spinResult)},
              {"user", {{"id", "user"}, {"coins", coins}, {"xp", xp}, {"level", 3}}}}}};
}

// Reports itself as not connected and drops the handlers it is given, so neither success nor
// failure of a connection is ever called back.
class RecordingBroadcast : public IBroadcastServer {
public:
    bool isConnected() const override { return false; }
    void setSuccessConnectHandler(Handler) override {}
    void setConnectionFailureHandler(Handler) override {}
    bool isReconnecting() const override { return false; }
    void setIsReconnecting(bool) override {}
    bool hasGivenUp() const override { return false; }
    void closeAMQPConnection(const QString&) override {}
    void connect(const QString& channel) override { channels.push_back(channel); }
    void send(const QString&, const Json&) override {}
    void ping() override {}
    void closeAndReconnect() override {}
    // Every channel passed to connect(), in call order and with repeats.
    std::vector<QString> channels;
};

class SlotsApp {
public:
    // A call as the client posted it.
    struct Post {
        Json id;
        QString method;
        Json parameters;
    };
    using Script = std::function<Json(const Post&)>;  // null Json: the transport fails

    SlotsApp() {
        // Set before the driver starts, so requests made during the start are answered as well.
        driver.http().setHandler([this](const HttpRequest& request) {
            if (request.method == "GET") return HttpReply{HttpReply::Error::None, 200, "ok", {}};
            // With false as the last argument, bad JSON gives a discarded value instead of an
            // exception, and is_object() then refuses it.
            const Json body = Json::parse(request.body.toStdString(), nullptr, false);
            if (!body.is_object() || body.value("serviceName", std::string()) != "SlotsService")
                return HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("no server")};
            // The method name falls back to empty text, but "id" and "parameters" must be present:
            // indexing a const object adds no missing key.
            Post post{body["id"], QString::fromStdString(body.value("methodName", std::string())), body["parameters"]};
            // Recorded before the script runs, so a script can count its own call, and a call that
            // ends in a transport failure is kept too.
            posts.push_back(post);
            const Json answer = script ? script(post) : Json();
            if (answer.is_null()) return HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("no server")};
            return HttpReply{HttpReply::Error::None, 200, QByteArray::fromStdString(answer.dump()), {}};
        });
        driver.start();
        driver.advance(500);
        broadcast = std::make_shared<RecordingBroadcast>();
        // Done after the start, since the injector belongs to the running application.
        driver.app().context().injector().mapValue<IBroadcastServer>(broadcast);
        // The user id is static and would carry over into the next test, so the destructor clears
        // it.
        Model::setUserId(QStringLiteral("user"));
        profile()->setCoin(1000);
    }
    ~SlotsApp() { Model::setUserId(QString()); }

    Bus& bus() { return driver.app().context().bus(); }
    template <class T>
    std::shared_ptr<T> get() {
        return driver.app().context().injector().get<T>();
    }
    std::shared_ptr<ISlotsGameModel> model() { return get<ISlotsGameModel>(); }
    std::shared_ptr<IProfileModel> profile() { return get<IProfileModel>(); }

    // Counts the events of a type from now on.
    int& count(const QString& type) {
        // A map does not move its entries when others are added, so the returned reference stays
        // good across later calls. Count a type once only: a second call adds a second hook on the
        // same counter, and each event then counts twice.
        int& counter = counts[type];
        hooks.push_back(bus().on(type, [&counter](const EventPtr&) { ++counter; }));
        return counter;
    }
    // City 12 open on the machine, without the join.
    void openMachine(Json extra = Json::object()) {
        model()->parseGameRoomVO(makeVO<GameRoomVO>(cityRecord(std::move(extra))));
    }
    void spin(bool free = false) {
        if (free)
            bus().dispatchNew<SlotsEvent>(SlotsEvent::START_SPIN, Json{{"isFreeSpin", true}});
        else
            bus().dispatchNew<SlotsEvent>(SlotsEvent::START_SPIN);
    }
    // Returns copies in the order posted, so the result is a snapshot that later calls do not
    // change.
    std::vector<Post> postsOf(const QString& method) const {
        std::vector<Post> found;
        for (const Post& post : posts)
            if (post.method == method) found.push_back(post);
        return found;
    }
    QString shown(int reel, int row) { return model()->currentState().at(reel).at(row)->name; }

    // Declared first, so destroyed last: the members below are gone before the application is.
    Driver driver;
    std::shared_ptr<RecordingBroadcast> broadcast;
    std::vector<Post> posts;
    // Looked up on each request, so a test can replace it between two calls.
    Script script;
    std::map<QString, int> counts;
    // Declared last, so destroyed first, before the counters that the handlers write to.
    std::vector<Subscription> hooks;
};

}  // namespace caldmere::testing
