// The race end-of-game popup: opened by the round's evaluation in race rooms only, its celebration
// and its count-up of tokens, the achievements frame of up to eight, and its close.

#include "../rewards/EndOfGameFixture.h"
#include "../rewards/LevelUpFixture.h"

#include "core/contracts/IAchievementsQueueModel.h"
#include "core/util/SymbolRegistry.h"
#include "features/race/views/RaceEOGPopup.h"
#include "support/Symbols.h"

#include <gtest/gtest.h>

namespace caldmere::testing {
namespace {

// Turns the general end-of-game fixture into a race round by defining the symbols and setting the
// room's type before a test evaluates anything. A test that wants another kind of room sets the
// type again before evaluate.
struct RaceEnd : EndOfGame {
    explicit RaceEnd(FormFactor formFactor = FormFactor::Tablet) : EndOfGame(formFactor) {
        auto& injector = driver.app().context().injector();
        // The cast is unchecked, so it relies on the injector handing out a SymbolRegistryImpl for
        // this interface.
        defineCompiledSymbols(*std::static_pointer_cast<SymbolRegistryImpl>(injector.get<SymbolRegistry>()),
                              driver.app().engine());
        get<IGameRoomModel>()->setType(QStringLiteral("race"));
    }
    // Looks the popup up anew on each call and gives null when it isn't there, so the tests use it
    // both to reach the popup and to see that it has closed.
    RaceEOGPopupComponent* race() const {
        return qobject_cast<RaceEOGPopupComponent*>(driver.find(QStringLiteral("raceEogPopup")));
    }
};

// Two bingos and 120 tokens; coins are not counted.
Json raceRound() { return {{"award", {{"xp", 50}, {"coins", 300}, {"tokens", 120}}}, {"ranks", {{"0", 1}, {"1", 2}}}}; }

TEST(RaceEOGPopup, ARaceRoundCelebratesCountsItsTokensASecondLaterAndContinueClosesIt) {
    RaceEnd f;
    f.evaluate(raceRound());
    ASSERT_TRUE(f.race());
    EXPECT_FALSE(f.popup());
    EXPECT_EQ(f.race()->currentSkinState(), RaceEOGPopupComponent::CELEBRATION_STATE);
    f.driver.advance(100);
    RaceEOGCelebrationFrameComponent* celebration = f.race()->celebrationFrame();
    ASSERT_TRUE(celebration);
    EXPECT_EQ(celebration->currentSkinState(), RaceEOGCelebrationFrameComponent::EARNED_BINGOS_STATE);
    EXPECT_EQ(celebration->rankArray().size(), 2);
    // The count waits a second after opening, and only 100 has passed, so the tokens still stand
    // at 0.
    EXPECT_EQ(f.race()->tokens(), 0);
    f.driver.advance(1000);
    // Half-way through the count another payout arrives: it adds to the target.
    f.driver.advance(400);
    // Strict bounds on both sides show a count in progress: neither waiting at 0 nor already
    // jumped to 120.
    EXPECT_GT(f.race()->tokens(), 0);
    EXPECT_LT(f.race()->tokens(), 120);
    EOGEvent::Payouts more;
    more.amounts = {{"tokens", 30}, {"coins", 500}};
    // The target becomes 120 + 30 = 150; the 500 coins leave the token count alone.
    f.bus().dispatch(std::make_shared<EOGEvent>(EOGEvent::UPDATE_PAYOUTS, more));
    f.driver.advance(1100);
    EXPECT_EQ(f.race()->tokens(), 150);

    // No achievements queued: continue closes the popup.
    const qint32 played = f.profile()->playedGamesAmount();
    f.driver.tap(QStringLiteral("continueButton"));
    f.driver.advance(100);
    EXPECT_FALSE(f.race());
    EXPECT_EQ(f.profile()->playedGamesAmount(), played + 1);
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST(RaceEOGPopup, TenQueuedAchievementsShowEightAndPayTheirTokens) {
    RaceEnd f;
    auto queue = f.get<IAchievementsQueueModel>();
    // Achievement 2 pays no tokens, so the total tells which were paid: the first eight give 70,
    // while all ten would give 90.
    for (int i = 1; i <= 10; ++i) queue->add(achievement(i, {{"tokens", i == 2 ? 0 : 10}, {"coins", 7}}));
    // The round itself pays nothing and has no bingos, so any tokens counted later come from the
    // achievements.
    f.evaluate({{"award", {{"tokens", 0}, {"coins", 0}}}, {"ranks", Json::object()}});
    ASSERT_TRUE(f.race());
    f.driver.advance(100);
    ASSERT_TRUE(f.race()->celebrationFrame());
    EXPECT_EQ(f.race()->celebrationFrame()->currentSkinState(), RaceEOGCelebrationFrameComponent::NO_BINGOS_STATE);
    f.driver.advance(1200);
    // Queued achievements add nothing during the celebration, even after its count has had time to
    // run; they pay once their frame is shown.
    EXPECT_EQ(f.race()->tokens(), 0);

    // With achievements waiting, the first continue changes the popup's state instead of closing
    // it; the second one, below, closes it.
    f.driver.tap(QStringLiteral("continueButton"));
    f.driver.advance(100);
    EXPECT_EQ(f.race()->currentSkinState(), RaceEOGPopupComponent::ACHIEVEMENT_STATE);
    RaceEOGAchievementFrameComponent* frame = f.race()->achievementFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->achievements().size(), 8u);
    // The length given to an entry is that of the shown list, 8, not the 10 that were queued.
    EXPECT_EQ(frame->achievements()[0]->achievementsQueueLen, 8);
    EXPECT_EQ(frame->currentSkinState(), RaceEOGAchievementFrameComponent::FOUR_OR_MORE_EARNED_STATE);
    // The two left out are removed as well, so they don't remain for a later round.
    EXPECT_TRUE(queue->isEmpty());
    f.driver.advance(1200);
    // Seven of the eight shown pay 10; the two dropped pay nothing.
    EXPECT_EQ(f.race()->tokens(), 70);
    f.driver.tap(QStringLiteral("continueButton"));
    f.driver.advance(100);
    EXPECT_FALSE(f.race());
}

TEST(RaceEOGPopup, ANormalRoomStillOpensTheNormalPopup) {
    RaceEnd f;
    // Undoes the race type set by the constructor; the same round must then open the other popup.
    f.get<IGameRoomModel>()->setType(QStringLiteral("normal"));
    f.evaluate(raceRound());
    EXPECT_TRUE(f.popup());
    EXPECT_FALSE(f.race());
}

class ShotsRaceEnd : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsRaceEnd, Celebration) {
    RaceEnd f(GetParam());
    f.evaluate(raceRound());
    // The count starts after 1000 and is about half done at 1500, so by 2400 the shot shows the
    // final number and doesn't vary from run to run.
    f.driver.advance(2400);
    ASSERT_TRUE(f.race());
    f.driver.shot(QStringLiteral("race-end"));
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsRaceEnd, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
}  // namespace caldmere::testing
