/*
 * Builds the tutorial's replies and room messages from a few small helpers: cannedReply() wraps a
 * server reply, message() a room message, and round() the round inside either. Most results are
 * fixed. Only evaluateResults() and openChests() depend on earlier input, which
 * createEvaluateResults() takes from a real reply and keeps in static members. The round id, the
 * card and the called numbers refer to one another across methods, so they have to be changed
 * together.
 */
#include "net/TutorialMocks.h"

namespace caldmere {
namespace {

// The members are laid over a successful reply by key, so one named "_returnCode" would replace
// the default 0, while a new key such as "result" is added beside it.
Json cannedReply(Json members) {
    Json reply{{"_returnCode", 0}, {"_returnMessage", nullptr}, {"error", {{"code", 0}, {"message", nullptr}}}};
    for (auto& [key, value] : members.items()) reply[key] = value;
    return reply;
}

Json message(const char* type, Json data) { return Json{{"type", type}, {"data", std::move(data)}}; }

Json room(int usersNumber) {
    return Json{{"id", toStd(TutorialMocks::ROOM_ID)}, {"usersNumber", usersNumber}, {"cityIndex", 1}};
}

Json awards(Json tokens, Json coins) { return Json{{"tokens", std::move(tokens)}, {"coins", std::move(coins)}}; }

// Without winners the key is left out altogether, which a reader can tell from an empty list.
Json round(const QString& id, const char* state, bool openToJoin, int countdown, Json calledNumbers, int leftBingo,
           int calledBingo, int cardsNumber, Json bingoAwards, bool withWinners = true) {
    Json round{{"id", toStd(id)},
               {"state", state},
               {"isOpenToJoin", openToJoin},
               {"countdown", countdown},
               {"calledNumbers", std::move(calledNumbers)}};
    if (withWinners) round["winners"] = Json::array();
    round["type"] = "normal";
    round["leftBingo"] = leftBingo;
    round["calledBingo"] = calledBingo;
    round["cardsNumber"] = cardsNumber;
    round["bingoAwards"] = std::move(bingoAwards);
    return round;
}

// Shared by two messages that differ in the token award alone: eyesDownState() passes 0 and
// userReceivedCards() passes 2.
Json eyesDownRound(int tokens) {
    return round(TutorialMocks::ROUND_ID, "eyes-down", true, 0, Json::array(), 1, 0, 1,
                 awards(Json{{"1", tokens}}, Json{{"1", 450}}));
}

Json numberCalled(int number) {
    return message("game-number-called", Json{{"roundId", toStd(TutorialMocks::ROUND_ID)}, {"number", number}});
}

// The items of one award of the complete-tutorial reply: result.awards.NAME.items.
Json awardItems(const Json& reply, const char* name) {
    // A missing step or one that is not an object gives an empty object, so the caller need not
    // check the reply's shape. The pointer walks inside the reply, and only the final items are
    // copied.
    if (!reply.is_object()) return Json::object();
    const Json* node = &reply;
    for (const char* key : {"result", "awards", name, "items"}) {
        if (!node->is_object() || !node->contains(key)) return Json::object();
        node = &(*node)[key];
    }
    return node->is_object() ? *node : Json::object();
}

// The check comes first because reading a missing key of a const Json is not allowed. A key that
// is present with null stays null.
Json itemOrZero(const Json& items, const char* key) { return items.contains(key) ? items[key] : Json(0); }

}  // namespace

Json TutorialMocks::skipTutorial() { return cannedReply(Json{{"notifications", Json::object()}}); }

Json TutorialMocks::initialRoomState() {
    return cannedReply(Json{{"result",
                             {{"room", room(0)},
                              {"round", round(QStringLiteral("city:4:room:0:round:18959"), "countdown", true, 30,
                                              Json::array(), 0, 0, 0, awards(Json::array(), Json::array()))}}},
                            {"notifications", Json::array()}});
}

Json TutorialMocks::evaluateResults() { return evaluateResults_; }

Json TutorialMocks::openChests() { return openChests_; }

Json TutorialMocks::eyesDownState() {
    return message("game-status", Json{{"room", room(1)}, {"round", eyesDownRound(0)}});
}

Json TutorialMocks::userReceivedCards() {
    // The called numbers 7, 16 and 57 and the power-up's 71 lie on one diagonal: first of the
    // first list, second of the second, fourth of the fourth and fifth of the fifth, with the -1
    // in the middle. The keys 20 and 48 and the treasure number 16 are on the card too. Changing a
    // number here means changing the messages that call it.
    const Json card{
        {"id", toStd(CARD_ID)},
        {"index", toStd(CARD_ID)},
        {"numbers",
         {{7, 14, 11, 13, 6}, {25, 16, 18, 20, 23}, {41, 32, -1, 40, 42}, {60, 48, 58, 57, 54}, {61, 66, 75, 63, 71}}},
        {"coinsNumbers", {{"20", 26}, {"48", 49}}},
        {"treasureNumbers", {16}}};
    return message("user-received-cards", Json{{"roundId", toStd(ROUND_ID)},
                                               {"calledNumbers", Json::array()},
                                               {"cards", Json::array({card})},
                                               {"round", eyesDownRound(2)}});
}

Json TutorialMocks::number1Called() { return numberCalled(7); }
Json TutorialMocks::number2Called() { return numberCalled(16); }
Json TutorialMocks::number3Called() { return numberCalled(57); }

Json TutorialMocks::userUsedNormalPowerUp() {
    // The numbers are keyed by card id, so this must be the id that userReceivedCards() dealt.
    return message("user-used-normal-power-up", Json{{"numbers", {{toStd(CARD_ID), {71}}}}});
}

Json TutorialMocks::bingoCalled() {
    const Json called{46, 14, 6,  55, 67, 23, 20, 57, 50, 72, 43, 47, 2,  39, 17, 27, 61, 11, 33, 31, 29,
                      5,  28, 15, 66, 52, 26, 48, 12, 74, 75, 41, 64, 51, 70, 40, 63, 21, 44, 69, 45};
    // This message's round carries no winners list.
    return message("bingo-called", Json{{"round", round(ROUND_ID, "calling-numbers", false, 0, called, 0, 1, 4,
                                                        awards(Json{{"1", 10}}, Json{{"1", 600}}), false)},
                                        {"winner", Json::object()},
                                        {"rank", 1}});
}

Json TutorialMocks::finishingGameState() {
    const Json called{60, 43, 29, 58, 46, 37, 74, 44, 14, 32, 11, 23, 73, 75, 17, 34, 51, 59, 5, 8, 50, 6, 13, 21, 63};
    return message("game-status", Json{{"room", room(1)},
                                       {"round", round(ROUND_ID, "finishing", false, 0, called, 0, 1, 4,
                                                       awards(Json{{"1", 10}}, Json{{"1", 600}}), false)}});
}

// Both stored replies are rebuilt on each call. Bingo items of {"xp": 5, "coins": 600} give xp 5,
// coins 600 and tokens 0, and chest items of {"coins": 50} give treasures [{"0": 50}]. A reply of
// another shape gives zeros and a null user, not an error.
void TutorialMocks::createEvaluateResults(const Json& reply) {
    const Json bingo = awardItems(reply, "bingo");
    const Json chest = awardItems(reply, "chest");
    Json user = nullptr;
    // The tests run from the outside in, since each lookup is valid only after the one before it
    // has held.
    if (reply.is_object() && reply.contains("result") && reply["result"].is_object() &&
        reply["result"].contains("user"))
        user = reply["result"]["user"];
    evaluateResults_ = cannedReply(Json{{"result",
                                         {{"award",
                                           {{"xp", itemOrZero(bingo, "xp")},
                                            {"coins", itemOrZero(bingo, "coins")},
                                            {"tokens", itemOrZero(bingo, "tokens")},
                                            {"treasureChests", 1}}},
                                          {"ranks", {{"0", 1}}},
                                          {"user", user}}}});
    openChests_ =
        cannedReply(Json{{"result", {{"treasures", Json::array({Json{{"0", itemOrZero(chest, "coins")}}})}}}});
}

}  // namespace caldmere
