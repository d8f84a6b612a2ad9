#pragma once
// A dev server whose rooms follow a rules file of the test's own, on the fake clock, and shorthands for
// playing a round: joining, buying, following the messages and finding a card's bingo.

#include "ServerFixture.h"
#include "devserver/lib/rooms/Rooms.h"

#include <QFile>
#include <QTemporaryDir>
#include <set>

namespace caldmere::devserver::testing {

class RoomTest : public ServerTest {
protected:
    // The rules of every room in this test, over the defaults of the server's own rooms.json.
    virtual Json rules() {
        return {{"bots", 0}, {"bingos", 2}, {"treasureSquarePercent", 0}, {"coinSquaresPerCard", 0}};
    }

    void SetUp() override {
        ServerTest::SetUp();
        if (server) server->outbox().setListener([this](const OutgoingMessage& message) { sent.push_back(message); });
    }

    DevServerOptions options() override {
        EXPECT_TRUE(files.isValid());
        for (const char* name : {"levels.json", "player.json", "packages.json", "achievements.json"})
            QFile::copy(QStringLiteral(CALDMERE_DEVSERVER_DATA "/") + QLatin1String(name),
                        files.filePath(QLatin1String(name)));
        QFile original(QStringLiteral(CALDMERE_DEVSERVER_DATA "/rooms.json"));
        EXPECT_TRUE(original.open(QIODevice::ReadOnly));
        Json data = Json::parse(original.readAll().toStdString());
        const Json overrides = rules();
        for (const auto& [key, value] : overrides.items()) data["rules"][key] = value;
        data["cityRules"] = Json::object();
        QFile file(files.filePath(QStringLiteral("rooms.json")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(data.dump()));
        file.close();
        // Two cities: an ordinary room at one token a card and a blackout room at two.
        const Json lobbies = {{"lobbies",
                               {{{"id", 1},
                                 {"key", "bingo-normal"},
                                 {"name", "Cities"},
                                 {"cities",
                                  {{{"id", 101},
                                    {"realId", 101},
                                    {"key", "sanfrancisco"},
                                    {"name", "SanFrancisco"},
                                    {"type", "normal"},
                                    {"level", 1},
                                    {"costPerCard", 1},
                                    {"pattern", "Line"}},
                                   {{"id", 111},
                                    {"realId", 111},
                                    {"key", "lasvegas"},
                                    {"name", "LasVegas"},
                                    {"type", "normal"},
                                    {"level", 1},
                                    {"costPerCard", 2},
                                    {"pattern", "Blackout"}}}}}}}};
        QFile lobbyFile(files.filePath(QStringLiteral("lobbies.json")));
        EXPECT_TRUE(lobbyFile.open(QIODevice::WriteOnly));
        lobbyFile.write(QByteArray::fromStdString(lobbies.dump()));
        lobbyFile.close();
        DevServerOptions options;
        options.dataFiles = files.path();
        options.seed = 11;
        return options;
    }

    Json game(const QString& method, Json parameters, const Player& player, Json id = nullptr) {
        return call(QStringLiteral("GameRoomService"), method, std::move(parameters), player.session, std::move(id));
    }
    Json joinCity(const Player& player, int city = 101) {
        return game(QStringLiteral("joinCity"), {city, jsonText(player.id)}, player);
    }
    Json buy(const Player& player, int count, const QString& room = QStringLiteral("city:101:room:0")) {
        return game(QStringLiteral("buyCards"), {jsonText(room), count, jsonText(player.id)}, player);
    }

    // The room the shorthands follow.
    Room& room() { return *server->rooms().room(roomId); }

    void advance(qint64 ms) { clock->advance(ms); }
    // Runs the room until its round reaches the state (or the time runs out).
    void runUntil(const QString& state, qint64 limitMs = 600000) {
        for (qint64 spent = 0; room().round.state != state && spent < limitMs; spent += 250) advance(250);
        ASSERT_EQ(room().round.state, state);
    }
    // Runs the calls one by one until the card has a bingo on the numbers called.
    void callUntilBingo(const Json& card, bool blackout = false) {
        for (int i = 0; i < 75 && !hasBingo(card, blackout); ++i) {
            const int before = room().round.called;
            while (room().round.called == before && room().round.state != round::Finishing) advance(250);
        }
        ASSERT_TRUE(hasBingo(card, blackout));
    }

    std::set<int> called() {
        const auto numbers = room().round.calledNumbers();
        return {numbers.begin(), numbers.end()};
    }
    // The card's called numbers as a daub map, as the client sends it.
    Json daubsOfCalled(const Json& card) {
        Json daubs = Json::object();
        const auto numbers = called();
        for (const Json& column : card["numbers"])
            for (const Json& number : column)
                if (numbers.count(number.get<int>())) daubs[std::to_string(number.get<int>())] = 1798416000;
        return daubs;
    }
    // One called number of the card as a daub map; empty while none of its numbers is called.
    Json oneCalled(const Json& card) {
        Json daubs = daubsOfCalled(card);
        Json one = Json::object();
        if (!daubs.empty()) one[daubs.begin().key()] = daubs.begin().value();
        return one;
    }
    bool hasBingo(const Json& card, bool blackout = false) {
        Card judged;
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 5; ++r) judged.columns[c][r] = card["numbers"][c][r].get<int>();
        std::set<int> valid = called();
        valid.insert(-1);
        return Rooms::wins(judged, valid, blackout);
    }

    std::vector<OutgoingMessage> ofType(const QString& type) const {
        std::vector<OutgoingMessage> found;
        for (const OutgoingMessage& message : sent)
            if (message.type() == type) found.push_back(message);
        return found;
    }
    static Json notificationOf(const Json& reply, const std::string& type) {
        for (const Json& message : reply.value("notifications", Json::array()))
            if (message["type"] == type) return message["data"];
        return nullptr;
    }

    QString roomId = QStringLiteral("city:101:room:0");
    QTemporaryDir files;
    std::vector<OutgoingMessage> sent;  // every message the rooms published, oldest first
};

}  // namespace caldmere::devserver::testing
