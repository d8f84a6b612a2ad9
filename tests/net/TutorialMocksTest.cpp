// The tutorial's canned replies and room messages: fresh objects on every read, the results that
// the complete-tutorial reply gives, and the card whose diagonal the tutorial's numbers make.

#include "net/TutorialMocks.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {

TEST(TutorialMocks, EachReadIsAFreshObject) {
    Json first = TutorialMocks::bingoCalled();
    // The winner goes into this copy alone. The next read must still give an empty object there,
    // as the line below checks.
    first["data"]["winner"] = Json{{"displayName", "Pat"}, {"avatarUrl", "http://a.test/p.png"}};
    EXPECT_EQ(TutorialMocks::bingoCalled()["data"]["winner"], Json::object());
    EXPECT_EQ(TutorialMocks::bingoCalled()["data"]["round"]["calledNumbers"].size(), 41u);
    EXPECT_EQ(TutorialMocks::finishingGameState()["data"]["round"]["calledNumbers"].size(), 25u);
    const Json skip = TutorialMocks::skipTutorial();
    EXPECT_EQ(skip["_returnCode"], 0);
    EXPECT_TRUE(skip["_returnMessage"].is_null());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(skip["error"], (Json{{"code", 0}, {"message", nullptr}}));
    EXPECT_EQ(skip["notifications"], Json::object());
    EXPECT_EQ(TutorialMocks::initialRoomState()["result"]["round"]["countdown"], 30);
}

TEST(TutorialMocks, TheNumbersAndThePowerUpCompleteTheCardsDiagonal) {
    const Json card = TutorialMocks::userReceivedCards()["data"]["cards"][0];
    EXPECT_EQ(card["id"], toStd(TutorialMocks::CARD_ID));
    EXPECT_EQ(TutorialMocks::CARD_ID, QStringLiteral("city:4:room:0:round:17885:cards:345929:0"));
    std::vector<int> diagonal;
    for (int i = 0; i < 5; ++i) diagonal.push_back(card["numbers"][i][i].get<int>());
    // The power-up's numbers are keyed by card id, so this reply and the card reply must agree on
    // CARD_ID for the number to be found.
    const int powerUp = TutorialMocks::userUsedNormalPowerUp()["data"]["numbers"][toStd(TutorialMocks::CARD_ID)][0];
    // Listed from the top left cell to the bottom right one: two called numbers, the centre cell,
    // the third called number, then the power-up's number. The centre is never called, so the card
    // itself must hold -1 at row 2, column 2.
    const std::vector<int> marked{TutorialMocks::number1Called()["data"]["number"].get<int>(),
                                  TutorialMocks::number2Called()["data"]["number"].get<int>(), -1,
                                  TutorialMocks::number3Called()["data"]["number"].get<int>(), powerUp};
    EXPECT_EQ(diagonal, marked);
    EXPECT_EQ(TutorialMocks::number1Called()["type"], "game-number-called");
}

TEST(TutorialMocks, TheResultsComeFromTheCompleteTutorialReply) {
    // Both results are null until createEvaluateResults has run. What it stores outlives the call,
    // so these checks have to come before the first such call in the process.
    EXPECT_TRUE(TutorialMocks::evaluateResults().is_null());
    EXPECT_TRUE(TutorialMocks::openChests().is_null());
    const Json user{{"id", "4711"}, {"xp", 40}};
    TutorialMocks::createEvaluateResults(Json{{"_returnCode", 0},
                                              {"result",
                                               {{"awards",
                                                 {{"bingo", {{"items", {{"xp", 40}, {"coins", 450}, {"tokens", 2}}}}},
                                                  {"chest", {{"items", {{"coins", 75}}}}}}},
                                                {"user", user}}}});
    const Json results = TutorialMocks::evaluateResults();
    EXPECT_EQ(results["_returnCode"], 0);
    // The award is the bingo items plus a count of one chest. The chest's 75 coins are not added
    // to the 450; they appear only as the treasure under key 0 below.
    EXPECT_EQ(results["result"]["award"], (Json{{"xp", 40}, {"coins", 450}, {"tokens", 2}, {"treasureChests", 1}}));
    EXPECT_EQ(results["result"]["ranks"], (Json{{"0", 1}}));
    EXPECT_EQ(results["result"]["user"], user);
    EXPECT_EQ(TutorialMocks::openChests()["result"]["treasures"], Json::array({Json{{"0", 75}}}));
}

}  // namespace
