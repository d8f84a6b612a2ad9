// The dev server's surveys: the start, the answers in order and after going back, the reward paid
// once, and the refusals.

#include "ServerFixture.h"

using namespace caldmere;
using namespace caldmere::devserver;
using namespace caldmere::devserver::testing;

namespace {

// Plays the Survey service through the dev server's calls, the way a client would. startSurvey
// gives the first question, each saveAnswer names a survey and an answer and gets back the next
// question, and the last answer brings the reward. What a reply says about coins is checked
// against the account in the server's store, so a reward that is told but not saved fails.
class DevServerSurvey : public ServerTest {
protected:
    // Returns a copy, so a balance must be read again after each answer. The player must exist in
    // the store, because the result is dereferenced unchecked.
    Account account(const Player& player) { return *server->store().account(player.id.toLongLong()); }
    // Sends the player's own id with the player's own session, so the two agree; the refusal test
    // makes the call by hand to set them apart.
    Json answer(const Player& as, const char* surveyId, const char* answerId) {
        return call(QStringLiteral("Survey"), QStringLiteral("saveAnswer"), {surveyId, answerId, jsonText(as.id)},
                    as.session);
    }
};

TEST_F(DevServerSurvey, AnswersLeadThroughTheQuestionsToARewardPaidOnce) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    const Json start = call(QStringLiteral("Survey"), QStringLiteral("startSurvey"), {1}, ann.session);
    ASSERT_EQ(start["_returnCode"], 0);
    EXPECT_EQ(start["result"]["survey"]["id"], "1");
    EXPECT_EQ(start["result"]["survey"]["totalQuestions"], 3);
    EXPECT_EQ(start["result"]["firstQuestion"]["id"], 11);

    const Json second = answer(ann, "1", "111");
    EXPECT_EQ(second["result"]["questionsLeft"], 2);
    EXPECT_EQ(second["result"]["nextQuestion"]["id"], 12);
    EXPECT_EQ(second["result"]["nextQuestionIsLast"], false);
    // Back on the first question: its answer moves on from it again.
    EXPECT_EQ(answer(ann, "1", "112")["result"]["nextQuestion"]["id"], 12);
    const Json third = answer(ann, "1", "121");
    EXPECT_EQ(third["result"]["questionsLeft"], 1);
    EXPECT_EQ(third["result"]["nextQuestionIsLast"], true);

    // Read just before the last answer, so the test needs only the difference of 500, not a
    // guest's starting balance.
    const qint64 coins = account(ann).coins;
    const Json last = answer(ann, "1", "131");
    ASSERT_EQ(last["_returnCode"], 0);
    EXPECT_EQ(last["result"]["reward"]["name"], "500 Coins");
    EXPECT_FALSE(last["result"]["reward"]["imageUrl"].get<std::string>().empty());
    EXPECT_EQ(account(ann).coins, coins + 500);
    EXPECT_EQ(last["result"]["user"]["coin"], coins + 500);

    // A different answer id from the one before, so this is a new answer and not a repeated call.
    const Json again = answer(ann, "1", "132");
    EXPECT_FALSE(again["result"].contains("reward")) << "a survey pays once";
    EXPECT_EQ(account(ann).coins, coins + 500);
}

TEST_F(DevServerSurvey, UnknownSurveysAnswersAndOtherPlayersAreRefused) {
    const Player ann = newGuest(QStringLiteral("Ann"), QStringLiteral("device-a"));
    const Player cy = newGuest(QStringLiteral("Cy"), QStringLiteral("device-c"));
    EXPECT_EQ(call(QStringLiteral("Survey"), QStringLiteral("startSurvey"), {99}, ann.session)["_returnCode"],
              code::InvalidParameter);
    EXPECT_EQ(answer(ann, "1", "999")["_returnCode"], code::InvalidParameter);
    EXPECT_EQ(answer(ann, "1", "211")["_returnCode"], code::InvalidParameter) << "an answer of another survey";
    // Survey and answer are valid here; only the id, Cy's under Ann's session, is wrong.
    EXPECT_NE(call(QStringLiteral("Survey"), QStringLiteral("saveAnswer"), {"1", "111", jsonText(cy.id)},
                   ann.session)["_returnCode"],
              0);
}

}  // namespace
