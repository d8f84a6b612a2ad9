// The dev server's slot machines: a join gives the whole machine, a spin takes the bet over every
// line and pays exactly what its lines (and their free spins) show, a repeat is answered without a
// second spin, a level reached is paid and told in the spin's reply, what the player cannot pay or open
// is refused, and a chat line comes back to everyone at the machine, its sender too.

#include "ServerFixture.h"

#include "devserver/lib/Store.h"
#include "devserver/lib/rooms/Outbox.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

class DevServerSlots : public ServerTest {
protected:
    DevServerOptions options() override {
        DevServerOptions chosen;
        chosen.seed = 7;
        return chosen;
    }
    Json slots(const QString& method, Json parameters, const Player& player, Json id = nullptr) {
        return call(QStringLiteral("SlotsService"), method, std::move(parameters), player.session, std::move(id));
    }
    void setAccount(const Player& player, int coins, int xp = -1) {
        auto account = server->store().account(player.id.toLongLong());
        ASSERT_TRUE(account);
        account->coins = coins;
        if (xp >= 0) account->xp = xp;
        ASSERT_TRUE(server->store().save(*account));
    }
    // Every coin a spin's lines pay, its free spins' included; counts free spins and holds seen.
    qint64 paid(const Json& spin, int* freeSpins = nullptr, int* holds = nullptr) {
        qint64 coins = 0;
        EXPECT_EQ(spin["slotMachineState"].size(), 3u);
        for (const Json& reel : spin["slotMachineState"]) EXPECT_EQ(reel.size(), 3u);
        if (holds && !spin["heldReels"].empty()) ++*holds;
        for (const Json& line : spin["winningLines"]) {
            coins += line["reward"]["coins"].get<qint64>();
            for (const Json& free : line.value("freeSpins", Json::array())) {
                if (freeSpins) ++*freeSpins;
                coins += paid(free, freeSpins, holds);
            }
        }
        return coins;
    }
};

TEST_F(DevServerSlots, JoiningAMachineGivesItsWholeRecord) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    const Json joined = slots(QStringLiteral("joinCity"), {"301", jsonText(player.id)}, player);
    ASSERT_EQ(joined["_returnCode"], 0) << joined.dump();
    const Json& city = joined["result"]["city"];
    EXPECT_EQ(city["type"], "slot");
    EXPECT_EQ(city["realId"], 301);
    EXPECT_EQ(city["bets"], (Json{1, 2, 5, 10}));
    const Json& machine = city["slotMachine"];
    EXPECT_EQ(machine["payLines"].size(), 5u);
    ASSERT_EQ(machine["reels"].size(), 3u);
    ASSERT_EQ(machine["currentState"].size(), 3u);
    for (const Json& symbol : machine["reels"][0]["symbols"]) {
        if (symbol["name"] == "Blank")
            EXPECT_EQ(symbol["imageUrl"], "");
        else
            EXPECT_NE(symbol["imageUrl"], "");
    }

    // The city id is text; closed and locked machines are refused.
    EXPECT_NE(slots(QStringLiteral("joinCity"), {301, jsonText(player.id)}, player)["_returnCode"], 0);
    EXPECT_NE(slots(QStringLiteral("joinCity"), {"305", jsonText(player.id)}, player)["_returnCode"], 0);
    EXPECT_EQ(slots(QStringLiteral("joinCity"), {"304", jsonText(player.id)}, player)["_returnCode"], -111);
}

TEST_F(DevServerSlots, EverySpinPaysWhatItsLinesShowAndRepeatsDoNotSpinAgain) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    setAccount(player, 100000);
    qint64 coins = 100000;
    int freeSpins = 0;
    int holds = 0;
    int wins = 0;
    std::vector<int> levels;
    for (int i = 0; i < 400; ++i) {
        const Json reply = slots(QStringLiteral("spin"), {301, 5, 5, jsonText(player.id)}, player);
        ASSERT_EQ(reply["_returnCode"], 0) << reply.dump();
        const qint64 won = paid(reply["result"]["spinResult"], &freeSpins, &holds);
        if (won > 0) ++wins;
        coins += won - 25;
        // A level the spin reaches is paid and told in the spin's own reply, with the player after it.
        for (const Json& message : reply.value("notifications", Json::array())) {
            ASSERT_EQ(message["type"], "user-leveled-up") << message.dump();
            levels.push_back(message["data"]["level"]["number"].get<int>());
            coins += message["data"]["award"]["coins"].get<qint64>();
            EXPECT_EQ(message["data"]["user"]["coins"], coins);
        }
        ASSERT_EQ(reply["result"]["user"]["coins"], coins);
    }
    EXPECT_GT(wins, 20);
    EXPECT_GT(freeSpins, 0);
    EXPECT_GT(holds, 0);
    EXPECT_EQ(profile(player)["xp"], 400 * 2 * 5);
    // 4000 experience is level 12: each level from 2 on, once and in order.
    EXPECT_EQ(levels, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

    const Json first = slots(QStringLiteral("spin"), {301, 5, 5, jsonText(player.id)}, player, 9001);
    const Json again = slots(QStringLiteral("spin"), {301, 5, 5, jsonText(player.id)}, player, 9001);
    EXPECT_EQ(again, first);
    EXPECT_EQ(profile(player)["coins"], first["result"]["user"]["coins"]);
}

TEST_F(DevServerSlots, RefusesWhatThePlayerCannotPayOrMayNotBet) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    setAccount(player, 24);
    const Json poor = slots(QStringLiteral("spin"), {301, 5, 5, jsonText(player.id)}, player);
    EXPECT_EQ(poor["_returnCode"], 0);
    EXPECT_EQ(poor["error"]["code"], -401);
    EXPECT_EQ(profile(player)["coins"], 24);
    for (const Json& parameters : {Json{301, 3, 5, jsonText(player.id)}, Json{301, 5, 3, jsonText(player.id)},
                                   Json{"301", 5, 5, jsonText(player.id)}, Json{999, 5, 5, jsonText(player.id)},
                                   Json{301, 5, 5, "someone-else"}})
        EXPECT_NE(slots(QStringLiteral("spin"), parameters, player)["_returnCode"], 0) << parameters.dump();
    EXPECT_EQ(slots(QStringLiteral("chat"), {"301", "hello", jsonText(player.id)}, player)["_returnCode"], 0);
}

TEST_F(DevServerSlots, AChatLineComesBackOnTheMachinesChatRoomCleanedOrIsRefused) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    const Json joined = slots(QStringLiteral("joinCity"), {"301", jsonText(player.id)}, player);
    const QString chatRoom = textOf(joined["result"]["city"]["chatRoom"]);
    const auto chatLines = [this] {
        std::vector<OutgoingMessage> lines;
        for (OutgoingMessage& message : server->outbox().take())
            if (message.type() == QLatin1String("game-chat")) lines.push_back(std::move(message));
        return lines;
    };
    chatLines();

    const Json said = slots(QStringLiteral("chat"), {"301", "  <b>Hi</b>\x07 all  ", jsonText(player.id)}, player);
    ASSERT_EQ(said["_returnCode"], 0) << said.dump();
    EXPECT_EQ(said["chat"]["valid"], true);
    const auto lines = chatLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].exchange, chatRoom);
    EXPECT_EQ(lines[0].routingKey, QStringLiteral("bingo.broadcast.chat"));
    // The client escapes what it shows; the server passes the line on as typed, cleaned only.
    EXPECT_EQ(lines[0].data()["message"], "<b>Hi</b> all");
    EXPECT_EQ(lines[0].data()["publisherId"], 0);
    EXPECT_EQ(lines[0].data()["user"]["id"], jsonText(player.id));
    EXPECT_EQ(lines[0].data()["user"]["displayName"], "Ada");

    // Blank or too long: refused with the reason the sender sees, and heard by no one.
    for (const Json& text : {Json(" \x07 "), Json(std::string(201, 'a'))}) {
        const Json refused = slots(QStringLiteral("chat"), {"301", text, jsonText(player.id)}, player);
        EXPECT_EQ(refused["_returnCode"], 0) << refused.dump();
        EXPECT_EQ(refused["chat"]["valid"], false);
        EXPECT_FALSE(refused["chat"]["reason"].get<std::string>().empty());
        EXPECT_TRUE(chatLines().empty());
    }
    // Another player's name, no such machine, or a line that is no text: a failed call, nothing sent.
    for (const Json& parameters : {Json{"301", "hello", "someone-else"}, Json{"999", "hello", jsonText(player.id)},
                                   Json{301, "hello", jsonText(player.id)}, Json{"301", 5, jsonText(player.id)}}) {
        EXPECT_NE(slots(QStringLiteral("chat"), parameters, player)["_returnCode"], 0) << parameters.dump();
        EXPECT_TRUE(chatLines().empty()) << parameters.dump();
    }
}

}  // namespace
