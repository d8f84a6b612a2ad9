// A room's round in memory on the fake clock: its phases and messages, the deal, the calls, the bingo
// calls the server judges, the round's end and what it pays.

#include "RoomFixture.h"

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

// Plays rounds through the same requests a client sends and compares the replies with the messages
// the room publishes and with the profile. The order matters throughout: join, buy, let the clock
// reach the wanted phase, call bingo, and evaluate once the round is finishing. With no bots in
// the rules, what happens in a round comes from the test's own players.
class DevServerRound : public RoomTest {};

// One story in which later steps rely on earlier ones: the refused second card is bought back and
// wins, the two wins use up the round's bingos, and the payout then covers all three cards.
TEST_F(DevServerRound, AWholeRoundFromJoinToPayout) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    const Json joined = joinCity(player);
    ASSERT_EQ(joined["_returnCode"], 0) << joined.dump();
    EXPECT_EQ(joined["result"]["room"]["id"], "city:101:room:0");
    EXPECT_EQ(joined["result"]["round"]["state"], "waiting-for-players");
    EXPECT_EQ(joined["result"]["round"]["id"], "city:101:room:0:round:1");
    // The fixture's rules allow two bingos a round, and none has been called yet.
    EXPECT_EQ(joined["result"]["round"]["leftBingo"], 2);

    runUntil(round::Countdown);
    ASSERT_FALSE(ofType(QStringLiteral("game-status")).empty());
    const Json countdown = ofType(QStringLiteral("game-status")).back().data();
    EXPECT_EQ(countdown["round"]["state"], "countdown");
    EXPECT_EQ(countdown["round"]["countdown"], 20);

    // Three cards at one token each.
    const int tokens = profile(player)["tokens"].get<int>();
    const Json bought = buy(player, 3);
    ASSERT_EQ(bought["_returnCode"], 0) << bought.dump();
    // The spend must show both in a fresh profile and in the reply, so the stored account and the
    // answer agree.
    EXPECT_EQ(profile(player)["tokens"], tokens - 3);
    EXPECT_EQ(bought["result"]["user"]["tokens"], tokens - 3);
    const Json cards = bought["result"]["cards"];
    ASSERT_EQ(cards.size(), 3u);
    for (const Json& card : cards) {
        ASSERT_EQ(card["numbers"].size(), 5u);
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 5; ++r) {
                const int number = card["numbers"][c][r].get<int>();
                // The centre is the free square, marked -1. Elsewhere column c holds c * 15 + 1 to
                // c * 15 + 15: 1 to 15 in the first column and 61 to 75 in the last.
                if (c == 2 && r == 2)
                    EXPECT_EQ(number, -1);
                else
                    EXPECT_TRUE(number > c * 15 && number <= c * 15 + 15) << number;
            }
    }
    EXPECT_EQ(bought["result"]["round"]["id"], "city:101:room:0:round:1");
    EXPECT_FALSE(bought["result"]["round"].contains("numbers")) << "the call order goes out with the deal only";
    EXPECT_FALSE(bought.contains("notifications"));
    // Cards bought in the countdown are dealt at eyes down, so no deal may have gone out yet.
    EXPECT_TRUE(ofType(QStringLiteral("user-received-cards")).empty());

    // Eyes down: the deal, once, on the player's own key, with the whole call order.
    runUntil(round::EyesDown);
    const auto deals = ofType(QStringLiteral("user-received-cards"));
    // The list has not been cleared since the start, so this also rules out an earlier or second
    // deal.
    ASSERT_EQ(deals.size(), 1u);
    EXPECT_EQ(deals[0].routingKey, QStringLiteral("bingo.%1.cards").arg(player.id));
    EXPECT_EQ(deals[0].exchange, QStringLiteral("city:101:room:0"));
    EXPECT_EQ(deals[0].data()["cards"], cards);
    EXPECT_EQ(deals[0].data()["round"]["numbers"].size(), 75u);
    EXPECT_EQ(deals[0].data()["round"]["calledNumbers"], Json::array());
    const Json eyesDown = ofType(QStringLiteral("game-status")).back().data();
    EXPECT_EQ(eyesDown["round"]["state"], "eyes-down");
    EXPECT_EQ(eyesDown["round"]["players"][0]["id"], jsonText(player.id));
    EXPECT_EQ(eyesDown["round"]["cardsNumber"], 3);

    // The calls follow the order dealt, on the public key.
    runUntil(round::CallingNumbers);
    const auto calls = ofType(QStringLiteral("game-number-called"));
    // The room is advanced in steps of 250 ms and stops as soon as the state changes, so just the
    // first number is out.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].routingKey, QStringLiteral("bingo.broadcast.number"));
    EXPECT_EQ(calls[0].data()["number"], deals[0].data()["round"]["numbers"][0]);
    EXPECT_EQ(calls[0].data()["roundId"], "city:101:room:0:round:1");

    // A bad call: the card is out of play until it is fixed.
    while (oneCalled(cards[1]).empty()) advance(1000);
    // Sends a single called number, which cannot make a line.
    const auto badCall = [&] {
        return game(QStringLiteral("bingo"),
                    {"city:101:room:0:round:1", cards[1]["id"], oneCalled(cards[1]), jsonText(player.id)},
                    player)["_returnCode"];
    };
    EXPECT_EQ(badCall(), -8);
    EXPECT_EQ(badCall(), -8);

    // A good bingo: every player hears it before the status that counts it.
    callUntilBingo(cards[0]);
    // Cleared right before the call, so the two messages checked below are the ones this bingo
    // caused.
    sent.clear();
    const Json good =
        game(QStringLiteral("bingo"),
             {"city:101:room:0:round:1", cards[0]["id"], daubsOfCalled(cards[0]), jsonText(player.id)}, player);
    ASSERT_EQ(good["_returnCode"], 0) << good.dump();
    EXPECT_EQ(good["result"]["rank"], 1);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].type(), QStringLiteral("bingo-called"));
    EXPECT_EQ(sent[0].data()["winner"]["id"], jsonText(player.id));
    EXPECT_EQ(sent[0].data()["rank"], 1);
    EXPECT_EQ(sent[1].type(), QStringLiteral("game-status"));
    EXPECT_EQ(sent[1].data()["round"]["leftBingo"], 1);
    EXPECT_EQ(sent[1].data()["round"]["calledBingo"], 1);
    // The first bingo closes the round to newcomers; cards bought from here on go to the next one.
    EXPECT_EQ(sent[1].data()["round"]["isOpenToJoin"], false);
    // The card won once.
    EXPECT_EQ(game(QStringLiteral("bingo"),
                   {"city:101:room:0:round:1", cards[0]["id"], daubsOfCalled(cards[0]), jsonText(player.id)},
                   player)["_returnCode"],
              -8);

    // Play again for the refused card costs its price and puts it back in play.
    const int beforeFix = profile(player)["tokens"].get<int>();
    // Restoring costs 2 tokens, the restoreCardPrice that the lobby lists for this city.
    const Json fixed =
        game(QStringLiteral("fixCard"), {"city:101:room:0:round:1", cards[1]["id"], jsonText(player.id)}, player);
    ASSERT_EQ(fixed["_returnCode"], 0) << fixed.dump();
    EXPECT_EQ(fixed["result"]["user"]["tokens"], beforeFix - 2);
    // Returns at once if the numbers called in the meantime already complete the card.
    callUntilBingo(cards[1]);
    EXPECT_EQ(game(QStringLiteral("bingo"),
                   {"city:101:room:0:round:1", cards[1]["id"], daubsOfCalled(cards[1]), jsonText(player.id)},
                   player)["result"]["rank"],
              2);

    // The last bingo ends the round, and a late call is game over.
    EXPECT_EQ(game(QStringLiteral("bingo"),
                   {"city:101:room:0:round:1", cards[2]["id"], daubsOfCalled(cards[2]), jsonText(player.id)},
                   player)["_returnCode"],
              -206);
    runUntil(round::Finishing);
    EXPECT_EQ(ofType(QStringLiteral("game-status")).back().data()["round"]["state"], "finishing");

    // The evaluation pays the daubs and both bingos, once.
    const Json before = profile(player);
    Json active = Json::object();
    // Only the card that did not win is sent. The two winning cards are left out, yet their daubs
    // are paid as well, so the server must count those itself.
    active[cards[2]["id"].get<std::string>()] = daubsOfCalled(cards[2]);
    const Json result = game(QStringLiteral("evaluateResult"),
                             {jsonText(player.id), "city:101:room:0", "city:101:room:0:round:1", active}, player);
    ASSERT_EQ(result["_returnCode"], 0) << result.dump();
    int daubs = 0;
    // All three cards count, with the numbers called up to the end of the round and not just up to
    // each bingo.
    for (const Json& card : cards) daubs += int(daubsOfCalled(card).size());
    const Json& award = result["result"]["award"];
    // With 40 daubs this is 80 + 70 = 150 xp, and the coins below come to 200 + 1000 = 1200. The
    // two bingos together supply the fixed part.
    EXPECT_EQ(award["xp"], daubs * 2 + 40 + 30);
    EXPECT_EQ(award["coins"], daubs * 5 + 600 + 400);
    EXPECT_EQ(award["tokens"], 10 + 6);
    // The keys simply count the bingos from 0; the values are the ranks reached.
    EXPECT_EQ(result["result"]["ranks"], Json({{"0", 1}, {"1", 2}}));
    EXPECT_EQ(result["result"]["user"]["xp"], before["xp"].get<int>() + award["xp"].get<int>());
    EXPECT_EQ(result["result"]["user"]["bingos"], 2);
    // Asking again repeats the award in the answer, but the profile must not grow a second time.
    const Json again = game(QStringLiteral("evaluateResult"),
                            {jsonText(player.id), "city:101:room:0", "city:101:room:0:round:1", active}, player);
    EXPECT_EQ(again["result"]["award"], award);
    EXPECT_EQ(profile(player)["xp"], result["result"]["user"]["xp"]);

    // The next round follows while the player stays.
    runUntil(round::WaitingForPlayers);
    EXPECT_EQ(room().round.id, QStringLiteral("city:101:room:0:round:2"));
    // The old round can still be asked about after the room has moved on to the next.
    const Json late = game(QStringLiteral("evaluateResult"),
                           {jsonText(player.id), "city:101:room:0", "city:101:room:0:round:1", active}, player);
    EXPECT_EQ(late["result"]["award"], award);
    EXPECT_EQ(profile(player)["xp"], result["result"]["user"]["xp"]) << "a round pays once";
    // Round 2 is still waiting for players and has no result to give.
    EXPECT_EQ(game(QStringLiteral("evaluateResult"),
                   {jsonText(player.id), "city:101:room:0", "city:101:room:0:round:2", active}, player)["_returnCode"],
              -202);
}

// The account is put one point below the next level, so a single daub, worth 2 xp, is enough to
// cross it. No bingo is called, which keeps the payout down to the daubs, the level and the
// achievement.
TEST_F(DevServerRound, AnEvaluationThatReachesALevelPaysItsAwardAndSaysSo) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    // Changes a copy and saves it before the player joins, so the whole round is played with this
    // xp.
    Account account = *server->store().account(player.id.toLongLong());
    account.xp = 99;  // one short of level 2
    server->store().save(account);
    joinCity(player);
    runUntil(round::Countdown);
    const Json cards = buy(player, 1)["result"]["cards"];
    runUntil(round::CallingNumbers);
    // Lets several numbers be called so that at least one falls on the card.
    advance(30000);
    Json maps = Json::object();
    maps[cards[0]["id"].get<std::string>()] = daubsOfCalled(cards[0]);
    // Without a daub there would be no xp and no new level, and the checks below would fail for
    // the wrong reason.
    ASSERT_FALSE(maps.begin()->empty());
    runUntil(round::Finishing);
    const Json before = profile(player);
    const Json result = game(QStringLiteral("evaluateResult"),
                             {jsonText(player.id), "city:101:room:0", "city:101:room:0:round:1", maps}, player);
    ASSERT_EQ(result["_returnCode"], 0) << result.dump();
    // The new level is told in the reply's own notifications, not through a message from the room.
    const Json levelUp = notificationOf(result, "user-leveled-up");
    ASSERT_TRUE(levelUp.is_object()) << result.dump();
    EXPECT_EQ(levelUp["level"]["number"], 2);
    EXPECT_EQ(levelUp["award"]["tokens"], 5);
    EXPECT_EQ(levelUp["user"]["level"], 2);
    const Json& award = result["result"]["award"];
    // The first round also earns its achievement, whose one-time award is paid with it.
    int achievementCoins = 0, achievementTokens = 0;
    // Adds up whatever achievements came with the reply, so that the sums below do not depend on
    // their amounts.
    for (const Json& message : result.value("notifications", Json::array()))
        if (message.value("type", std::string()) == "achievement-received") {
            achievementCoins += message["data"]["award"].value("coins", 0);
            achievementTokens += message["data"]["award"].value("tokens", 0);
        }
    // The balance takes in three payments: the round's award, 300 coins for the level and the
    // achievements.
    EXPECT_EQ(result["result"]["user"]["coins"],
              before["coins"].get<int>() + award["coins"].get<int>() + 300 + achievementCoins);
    // The round itself pays no tokens without a bingo, so only the level's 5 and the achievements
    // count.
    EXPECT_EQ(result["result"]["user"]["tokens"], before["tokens"].get<int>() + 5 + achievementTokens);
}

// The prices and rates read here are the ones charged and paid elsewhere in these tests, such as 2
// tokens to restore a card and 2 xp a daub. If the lobby and the room disagreed, the client would
// show wrong prices.
TEST_F(DevServerRound, TheLobbysCitiesCarryTheirRoomsRules) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    const Json lobbies = game(QStringLiteral("getLobbies"), {jsonText(player.id)}, player);
    ASSERT_EQ(lobbies["_returnCode"], 0) << lobbies.dump();
    const Json& city = lobbies["result"][0]["cities"][0];
    EXPECT_EQ(city["costPerCard"], 1);
    EXPECT_EQ(city["restoreCardPrice"], 2);
    EXPECT_EQ(city["cardDaubsCheckPrice"], 3);
    EXPECT_EQ(city["xpPerDaub"], 2);
    EXPECT_EQ(city["coinSlotLow"], 5);
    EXPECT_EQ(city["timeBetweenNumbers"], 5);
    EXPECT_EQ(city["freePowerUps"], false);
    // The client pairs the odds with the permitted kinds by their order.
    std::vector<int> oddsOrder;
    for (const auto& [kind, weight] : city["powerUpOdds"].items()) oddsOrder.push_back(std::stoi(kind));
    // Arrays are compared position by position, so the same kinds in another order would fail.
    EXPECT_EQ(Json(oddsOrder), city["permittedPowerUps"]);
    EXPECT_EQ(lobbies["result"][0]["cities"][1]["pattern"], "Blackout");
}

// Each call has one thing wrong with it, so the code can be traced to that cause: -5 for a number
// not called yet, -7 for no daubs, -10 for an unknown card and -11 for an unknown round.
TEST_F(DevServerRound, RefusedBingoCallsCarryTheirCodes) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    joinCity(player);
    runUntil(round::Countdown);
    const Json cards = buy(player, 2)["result"]["cards"];
    runUntil(round::CallingNumbers);
    advance(15000);
    // Finds the first number on the card that is still to come, skipping the -1 of the centre. It
    // gives 0 if there is none, which cannot happen this early in the calls.
    const auto uncalled = [&](const Json& card) {
        for (const Json& column : card["numbers"])
            for (const Json& number : column)
                if (number.get<int>() > 0 && !called().count(number.get<int>())) return number.get<int>();
        return 0;
    };
    const auto bingoCall = [&](const Json& card, Json daubs,
                               const QString& roundId = QStringLiteral("city:101:room:0:round:1")) {
        return game(QStringLiteral("bingo"), {jsonText(roundId), card["id"], std::move(daubs), jsonText(player.id)},
                    player)["_returnCode"];
    };
    // The daubs are right except for the one number added next.
    Json early = daubsOfCalled(cards[0]);
    early[std::to_string(uncalled(cards[0]))] = 1798416000;
    EXPECT_EQ(bingoCall(cards[0], early), -5);
    EXPECT_EQ(bingoCall(cards[1], Json::object()), -7);
    // Another card than one's own, or a round that never was, is a fault.
    EXPECT_EQ(bingoCall({{"id", "city:101:room:0:card:999"}}, daubsOfCalled(cards[1])), -10);
    EXPECT_EQ(bingoCall(cards[1], daubsOfCalled(cards[1]), QStringLiteral("city:101:room:0:round:77")), -11);
    // The second player sends the first one's id, card and daubs, so the session is the only thing
    // that does not fit.
    const Player other = newGuest(QStringLiteral("Bo"), QStringLiteral("device-2"));
    EXPECT_EQ(game(QStringLiteral("bingo"),
                   {"city:101:room:0:round:1", cards[1]["id"], daubsOfCalled(cards[1]), jsonText(player.id)},
                   other)["_returnCode"],
              code::NoPermission);
}

// The late player buys twice, before and after the first bingo, and the two purchases end up in
// different rounds. The first is dealt in the reply itself, while the second waits for the next
// eyes down.
TEST_F(DevServerRound, CardsBoughtBeforeTheFirstBingoJoinThisRoundAndLaterOnesTheNext) {
    const Player first = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    const Player late = newGuest(QStringLiteral("Bo"), QStringLiteral("device-2"));
    joinCity(first);
    joinCity(late);
    runUntil(round::Countdown);
    const Json cards = buy(first, 1)["result"]["cards"];
    runUntil(round::CallingNumbers);
    advance(10000);

    // Mid-round, before any bingo: dealt at once in the reply, with the numbers called so far.
    const Json midRound = buy(late, 1);
    ASSERT_EQ(midRound["_returnCode"], 0);
    const Json deal = notificationOf(midRound, "user-received-cards");
    ASSERT_TRUE(deal.is_object()) << midRound.dump();
    EXPECT_EQ(deal["round"]["id"], "city:101:room:0:round:1");
    // The reply must hold as many numbers as the room has called, so that the newcomer can catch
    // up.
    EXPECT_EQ(deal["round"]["calledNumbers"].size(), std::size_t(room().round.called));
    EXPECT_EQ(deal["round"]["numbers"].size(), 75u);
    // The one deal in the list is the first player's, sent at eyes down.
    EXPECT_TRUE(ofType(QStringLiteral("user-received-cards")).size() == 1u) << "the reply's deal goes nowhere else";

    // The round allows two bingos, so it goes on after this one, yet it no longer takes new cards.
    callUntilBingo(cards[0]);
    ASSERT_EQ(game(QStringLiteral("bingo"),
                   {"city:101:room:0:round:1", cards[0]["id"], daubsOfCalled(cards[0]), jsonText(first.id)},
                   first)["_returnCode"],
              0);
    const Json afterBingo = buy(late, 2);
    ASSERT_EQ(afterBingo["_returnCode"], 0);
    EXPECT_EQ(afterBingo["result"]["round"]["id"], "city:101:room:0:round:2");
    EXPECT_FALSE(afterBingo.contains("notifications"));

    runUntil(round::Finishing);
    // Removes the deals of round 1, so what is found after the next eyes down belongs to round 2.
    sent.clear();
    runUntil(round::EyesDown);
    const auto deals = ofType(QStringLiteral("user-received-cards"));
    // The first player bought nothing for round 2, so the late player's deal is the only one.
    ASSERT_EQ(deals.size(), 1u);
    EXPECT_EQ(deals[0].routingKey, QStringLiteral("bingo.%1.cards").arg(late.id));
    EXPECT_EQ(deals[0].data()["cards"], afterBingo["result"]["cards"]);
    EXPECT_EQ(deals[0].data()["round"]["id"], "city:101:room:0:round:2");
}

TEST_F(DevServerRound, RefusedPurchasesTakeNoTokens) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    const Player outsider = newGuest(QStringLiteral("Bo"), QStringLiteral("device-2"));
    joinCity(player);
    const int tokens = profile(player)["tokens"].get<int>();
    struct Case {
        const char* what;
        Json reply;
        int code;
    };
    // This purchase is the one that goes through. It leaves room for a single card, so asking for
    // two more breaks the limit of four a round.
    ASSERT_EQ(buy(player, 3)["_returnCode"], 0);
    // The requests are sent while the table is being built, from top to bottom, and the loop below
    // only compares the replies.
    const Case cases[] = {
        {"no cards", buy(player, 0), code::InvalidParameter},
        {"five cards", buy(player, 5), code::InvalidParameter},
        {"over four in one round", buy(player, 2), -115},
        {"a room the player is not in", buy(outsider, 1), -201},
        {"another player's purchase",
         game(QStringLiteral("buyCards"), {"city:101:room:0", 1, jsonText(outsider.id)}, player), code::NoPermission},
    };
    for (const Case& c : cases) EXPECT_EQ(c.reply["_returnCode"], c.code) << c.what;
    // Three cards at one token each, and nothing for the five refusals.
    EXPECT_EQ(profile(player)["tokens"], tokens - 3);

    // Read again after the purchase, because saving an older copy would bring back tokens already
    // spent.
    Account poor = *server->store().account(player.id.toLongLong());
    poor.tokens = 0;
    server->store().save(poor);
    // A fourth card would still be within the limit, so the empty purse is the reason for -403.
    EXPECT_EQ(buy(player, 1)["_returnCode"], -403);
    EXPECT_EQ(profile(player)["tokens"], 0);
}

TEST_F(DevServerRound, TheRoomStateTellsAJoiningPlayerWhatWasCalled) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    joinCity(player);
    // No cards were bought, and the round still goes on to its calls while a player is in the
    // room.
    runUntil(round::CallingNumbers);
    advance(20000);
    const Json state = game(QStringLiteral("getRoomState"), {"city:101:room:0"}, player);
    ASSERT_EQ(state["_returnCode"], 0);
    const auto numbers = room().round.calledNumbers();
    // Compares the numbers together with their order, not just how many there are.
    EXPECT_EQ(state["result"]["round"]["calledNumbers"], Json(numbers));
    EXPECT_EQ(state["result"]["round"]["state"], "calling-numbers");
    EXPECT_EQ(state["result"]["room"]["usersNumber"], 1);
}

// Goes out in two steps: exitGame takes the player out of the round but leaves the membership, and
// exitRoom ends that too. The round in progress still plays to its end before the room goes quiet.
TEST_F(DevServerRound, LeavingEmptiesTheRoomAndItRests) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    joinCity(player);
    runUntil(round::Countdown);
    buy(player, 1);
    ASSERT_EQ(game(QStringLiteral("exitGame"), {"city:101:room:0", jsonText(player.id)}, player)["_returnCode"], 0);
    EXPECT_TRUE(room().round.players.empty());
    EXPECT_EQ(room().members.size(), 1u);
    ASSERT_EQ(game(QStringLiteral("exitRoom"), {"city:101:room:0", jsonText(player.id)}, player)["_returnCode"], 0);
    runUntil(round::Finishing);
    // Lets the finishing phase run out, so its last messages are in before the list is cleared.
    advance(timing::FinishingMs);
    sent.clear();
    // A full minute without a message shows that no new round has begun.
    advance(60000);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(room().running);
    // Joining again starts it anew.
    joinCity(player);
    // The rest is not final: the next player to join sets the room running again.
    EXPECT_TRUE(room().running);
}

TEST_F(DevServerRound, ChatIsEchoedToEveryoneInTheRoom) {
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    joinCity(player);
    sent.clear();
    // The line has spaces around it and a control character in the middle. The space after \x07
    // also ends the escape, which would otherwise take in any hex digits that follow.
    ASSERT_EQ(game(QStringLiteral("chat"), {jsonText(player.id), "city:101:room:0", "  Hello\x07 room  "},
                   player)["_returnCode"],
              0);
    // Lets the room's messages go out without any time passing.
    advance(0);
    const auto lines = ofType(QStringLiteral("game-chat"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].routingKey, QStringLiteral("bingo.broadcast.chat"));
    // The outer spaces and the control character are gone, and the single space between the words
    // is kept.
    EXPECT_EQ(lines[0].data()["message"], "Hello room");
    EXPECT_EQ(lines[0].data()["publisherId"], 0);
    EXPECT_EQ(lines[0].data()["user"]["id"], jsonText(player.id));
    // A line the room cannot take is refused in the reply, with the reason the sender sees.
    for (const Json& text : {Json(std::string(201, 'a')), Json(" ")}) {
        sent.clear();
        const Json refused = game(QStringLiteral("chat"), {jsonText(player.id), "city:101:room:0", text}, player);
        // A refused line is not a failed request: the return code stays 0, and the chat object
        // says that the line was not valid and why.
        EXPECT_EQ(refused["_returnCode"], 0) << refused.dump();
        EXPECT_EQ(refused["chat"]["valid"], false);
        EXPECT_FALSE(refused["chat"]["reason"].get<std::string>().empty());
        EXPECT_TRUE(ofType(QStringLiteral("game-chat")).empty());
    }
}

// Uses the same fixture under a suite name of its own. The blackout rule comes from the city the
// test joins, not from different rules for the room.
class DevServerBlackout : public RoomTest {};

TEST_F(DevServerBlackout, ALineIsNotEnoughInABlackoutRoom) {
    // The fixture's room shorthands follow this id, so it has to change before any of them is
    // used.
    roomId = QStringLiteral("city:111:room:0");
    const Player player = newGuest(QStringLiteral("Ada"), QStringLiteral("device-1"));
    ASSERT_EQ(joinCity(player, 111)["_returnCode"], 0);
    runUntil(round::Countdown);
    const int tokens = profile(player)["tokens"].get<int>();
    // The room is named here because buy() would otherwise choose the ordinary city's room.
    const Json cards = buy(player, 1, roomId)["result"]["cards"];
    EXPECT_EQ(profile(player)["tokens"], tokens - 2) << "two tokens a card here";
    const auto bingoCall = [&] {
        return game(QStringLiteral("bingo"),
                    {"city:111:room:0:round:1", cards[0]["id"], daubsOfCalled(cards[0]), jsonText(player.id)},
                    player)["_returnCode"];
    };
    runUntil(round::CallingNumbers);
    // Stops at the first line, which would win in an ordinary room but is refused here.
    callUntilBingo(cards[0]);
    EXPECT_EQ(bingoCall(), -8);
    // The refused call took the card out of play, so it has to be restored before it can win.
    ASSERT_EQ(game(QStringLiteral("fixCard"), {"city:111:room:0:round:1", cards[0]["id"], jsonText(player.id)},
                   player)["_returnCode"],
              0);
    // Now waits until all 24 numbers of the card are called, the centre being free. The player is
    // alone, so no other bingo can end the round first.
    callUntilBingo(cards[0], true);
    EXPECT_EQ(bingoCall(), 0);
}

}  // namespace
