// The end-of-game popup's achievements and level-up frames, the level-up popup and the ways-to-win
// popup on the running application.

#include "LevelUpFixture.h"

#include "core/contracts/IAchievementsQueueModel.h"
#include "core/contracts/ILevelUpQueueModel.h"
#include "features/rewards/views/EOGAchievementFrameComponent.h"
#include "features/rewards/views/EOGAchievementItemRenderer.h"
#include "features/rewards/views/EOGLevelUpFrameComponent.h"
#include "features/rewards/views/LevelUpPopupComponent.h"
#include "support/Finger.h"
#include "ui/labels/PaintedLabel.h"
#include "ui/popups/PopupQueue.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// The end-of-game fixture with a catalogue, a Facebook service that counts, and the bus's
// room moves recorded.
class Rewards : public EndOfGame {
public:
    // The base class has to build the application first, because the injector belongs to it. The
    // counting services are then mapped over before any round is evaluated, so the popups made
    // later are given these.
    explicit Rewards(FormFactor formFactor = FormFactor::Tablet) : EndOfGame(formFactor) {
        auto& injector = driver.app().context().injector();
        injector.mapValue<IAchievementModel>(catalogue);
        injector.mapValue<IFacebookService>(facebook);
        // The whole event is kept, not just its data, because a test later calls its result
        // callback to play the moment at which the room has been left.
        hooks.push_back(bus().on(BGameEvent::EXIT_ROOM, [this](const EventPtr& event) {
            exits.push_back(std::static_pointer_cast<BGameEvent>(event));
        }));
        hooks.push_back(bus().on(BGameEvent::GO_TO_ROOM, [this](const EventPtr& event) {
            const auto* id = std::static_pointer_cast<AbstractEvent>(event)->dataAs<QString>();
            // A move without a room id is entered as "?", so it fails a comparison instead of
            // vanishing.
            goes << (id ? *id : QStringLiteral("?"));
        }));
    }
    // A round without a win or chests, and the popup moved on from the celebration.
    void playOnToTheNextFrame() {
        evaluate(lostRound());
        driver.advance(2500);
        driver.tap(QStringLiteral("continueButton"));
        driver.advance(100);
    }
    // A lost round still pays 60 coins and no tokens. The sums in the tests below start from that
    // 60.
    static Json lostRound() {
        return {{"award", {{"xp", 40}, {"coins", 60}, {"tokens", 0}, {"treasureChests", 0}}},
                {"ranks", Json::object()},
                {"user", {{"coins", 1300}, {"tokens", 40}, {"keys", 0}, {"xp", 620}}}};
    }
    // The result is null without a popup and also when the frame is of another type, since
    // qobject_cast checks it. A null check in a test covers both cases.
    template <class F>
    F* frame(const QString& state) const {
        return popup() ? qobject_cast<F*>(popup()->frame(state)) : nullptr;
    }
    LevelUpPopupComponent* levelUpPopup() const {
        return qobject_cast<LevelUpPopupComponent*>(driver.find(QStringLiteral("levelUpPopup")));
    }

    std::shared_ptr<CountingCatalogue> catalogue = std::make_shared<CountingCatalogue>();
    std::shared_ptr<CountingFacebook> facebook = std::make_shared<CountingFacebook>();
    std::vector<std::shared_ptr<BGameEvent>> exits;
    QStringList goes;
    // Declared last, so destroyed first: the subscriptions go before the lists their handlers
    // write to.
    std::vector<Subscription> hooks;
};

TEST(Achievements, TenQueuedShowEightAllTenAreRecordedAndPaidAndTheRankIsTheLastOnes) {
    Rewards f;
    auto queue = f.get<IAchievementsQueueModel>();
    f.profile()->setToken(40);
    // Only the tenth achievement carries the rank 0.257 and the others carry 0.9, so the message
    // can name 25% only if it takes the last one. 25.7 is cut down to 25, not rounded up.
    for (int i = 1; i <= 10; ++i) queue->add(achievement(i, {{"tokens", 1}, {"coins", 10}}, {}, i == 10 ? 0.257 : 0.9));
    // Their tokens are held out of the balance until the popup has shown them.
    EXPECT_EQ(f.profile()->token(), 30);
    f.playOnToTheNextFrame();
    auto* frame = f.frame<EOGAchievementFrameComponent>(EOGPopupComponent::ACHIEVEMENT_STATE);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(f.popup()->currentSkinState(), EOGPopupComponent::ACHIEVEMENT_STATE);
    // The eight tiles limit only what is drawn. The queue is emptied and all ten are recorded in
    // order, so the two without a tile are not lost.
    EXPECT_EQ(frame->achievementCount(), 8);
    EXPECT_TRUE(queue->isEmpty());
    EXPECT_EQ(f.catalogue->recorded, (std::vector<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(f.catalogue->announced, 10);
    EXPECT_EQ(frame->topMessage(), "You have more achievements than 25% of all players!");
    EXPECT_EQ(frame->currentSkinState(), EOGAchievementFrameComponent::FOUR_OR_MORE_STATE);
    EXPECT_EQ(frame->achievementAt(0)->achievementsQueueLen, 8);

    // Continue waits for the count-up, which pays all ten on top of the round's award.
    EXPECT_TRUE(frame->animationIsRunning());
    f.driver.advance(1200);
    EXPECT_FALSE(frame->animationIsRunning());
    // The round gave no tokens, so the 10 come from the ten achievements. The coins are the
    // round's 60 plus ten times 10.
    EXPECT_EQ(f.popup()->tokens(), 10);
    EXPECT_EQ(f.popup()->coins(), 60 + 100);
    auto* tile = qobject_cast<EOGAchievementItemRenderer*>(f.driver.find(QStringLiteral("achievement7")));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->currentSkinState(), EOGAchievementFrameComponent::FOUR_OR_MORE_STATE);
    // The tiles are numbered from 0, so "achievement7" is the eighth and last.
    EXPECT_FALSE(f.driver.find(QStringLiteral("achievement8")));

    // Nothing else is queued: continue closes the popup and lets the locked tokens count again.
    f.driver.tap(QStringLiteral("continueButton"));
    f.driver.advance(100);
    EXPECT_EQ(f.popup(), nullptr);
    // The 10 tokens held back return on closing: 30 + 10 = 40. They were in the balance from the
    // start, and adding them as a new payment would give 50.
    EXPECT_EQ(f.profile()->token(), 40);
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST(Achievements, TheLookFollowsHowManyAreShown) {
    // The counts stand on both sides of each change of look: 2 is the last of the first, 3 has one
    // to itself, and 4 opens the last.
    const std::pair<int, QString> cases[] = {{1, EOGAchievementFrameComponent::ONE_OR_TWO_STATE},
                                             {2, EOGAchievementFrameComponent::ONE_OR_TWO_STATE},
                                             {3, EOGAchievementFrameComponent::THREE_STATE},
                                             {4, EOGAchievementFrameComponent::FOUR_OR_MORE_STATE}};
    for (const auto& [count, state] : cases) {
        SCOPED_TRACE(count);
        // Each count gets an application of its own, so nothing queued or shown for the one before
        // can add to it.
        Rewards f;
        for (int i = 1; i <= count; ++i) f.get<IAchievementsQueueModel>()->add(achievement(i, {{"coins", 5}}));
        f.playOnToTheNextFrame();
        auto* frame = f.frame<EOGAchievementFrameComponent>(EOGPopupComponent::ACHIEVEMENT_STATE);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->currentSkinState(), state);
        auto* tile = qobject_cast<EOGAchievementItemRenderer*>(f.driver.find(QStringLiteral("achievement0")));
        ASSERT_NE(tile, nullptr);
        // The tile has to take on the frame's state too, as its own look depends on how many stand
        // beside it.
        EXPECT_EQ(tile->currentSkinState(), state);
        EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
    }
}

// On the phone what an achievement is for reads at the phone's floor, whole in its tile, with one,
// two or three shown, in the languages that write longest and widest (descriptions as the dev
// server words them).
TEST(Achievements, OnThePhoneTheDescriptionsReadAtTwelvePixels) {
    const char* descriptions[] = {"Find a treasure chest on your cards", "Play your first round of bingo",
                                  "Win two bingos in one round"};
    for (int count = 1; count <= 3; ++count) {
        SCOPED_TRACE(count);
        Rewards f(FormFactor::Phone);
        for (int i = 0; i < count; ++i) {
            // The messages are written out in full here because the description is what gets
            // measured, and each tile needs its own.
            f.get<IAchievementsQueueModel>()->add(
                AchievementReceivedDTO::fromMessage(Json{{"achievement",
                                                          {{"number", i + 1},
                                                           {"name", "Achievement " + std::to_string(i + 1)},
                                                           {"description", descriptions[i]},
                                                           {"oneTimeAward", {{"coins", 5}}},
                                                           {"dailyAward", Json::object()}}},
                                                         {"user", {{"achievementRank", 0.5}}}}));
        }
        f.playOnToTheNextFrame();
        for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("ru_RU"), QStringLiteral("fr_FR")}) {
            // The language changes while the frame is open, so the descriptions have to be laid
            // out again in tiles that already exist.
            f.driver.switchLanguage(locale, locale + QStringLiteral(" achievements"));
            // Pictures are taken for one and three tiles only, while the measurements below run
            // for two as well. English has no suffix; Russian with three gives
            // "round-achievements-3-ru_RU".
            if (count != 2)
                f.driver.shot(QStringLiteral("round-achievements-%1").arg(count) +
                              (locale == QStringLiteral("en_US") ? QString() : u'-' + locale));
            for (int i = 0; i < count; ++i) {
                auto* tile = f.driver.find(QStringLiteral("achievement%1").arg(i));
                ASSERT_NE(tile, nullptr);
                PaintedLabel* words = nullptr;
                // The label may sit at any depth inside the tile, so the search goes through the
                // whole tree under it. It starts from this tile and not from the window, because
                // every tile has a label of the same name.
                const std::function<void(QQuickItem*)> look = [&](QQuickItem* item) {
                    for (QQuickItem* child : item->childItems()) {
                        if (child->objectName() == QStringLiteral("descriptionLabel"))
                            words = qobject_cast<PaintedLabel*>(child);
                        look(child);
                    }
                };
                look(tile);
                ASSERT_NE(words, nullptr);
                // The size on screen comes out of scaling, so the limit sits a hair under 12 to
                // let a rounding error pass.
                EXPECT_GE(shownPixelSize(words), 11.99) << locale.toStdString() << ": " << descriptions[i];
                // The drawn words are compared with the tile's rectangle, not the label's own box,
                // so text that spills out of its label is caught.
                EXPECT_TRUE(onScreen(tile).contains(inkOf(words))) << descriptions[i] << " leaves its tile";
            }
        }
        EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
    }
}

TEST(Achievements, ATileShowsTheOneTimeAwardFirstAndTheDailyOneWithItsSignButOnlyTheOneTimeIsPaid) {
    Rewards f;
    auto queue = f.get<IAchievementsQueueModel>();
    // Three kinds of award side by side: a one-time award with tokens and coins, a daily one
    // alone, and a one-time award whose amounts are the text "0".
    queue->add(achievement(1, {{"tokens", 5}, {"coins", 100}}));
    queue->add(achievement(2, Json::object(), {{"coins", 50}}));
    queue->add(achievement(3, {{"tokens", "0"}, {"coins", "0"}}));
    f.playOnToTheNextFrame();
    auto tile = [&](int i) {
        return qobject_cast<EOGAchievementItemRenderer*>(f.driver.find(QStringLiteral("achievement%1").arg(i)));
    };
    ASSERT_TRUE(tile(0) && tile(1) && tile(2));
    // With 5 tokens and 100 coins the tile shows the 5: tokens come before coins, even when the
    // coins are the larger number.
    EXPECT_EQ(tile(0)->awardWeight(), 5);
    EXPECT_TRUE(tile(0)->isTokensAwarded());
    EXPECT_FALSE(tile(0)->dailySignShown());
    EXPECT_EQ(tile(1)->awardWeight(), 50);
    EXPECT_FALSE(tile(1)->isTokensAwarded());
    EXPECT_TRUE(tile(1)->dailySignShown());
    EXPECT_TRUE(f.driver.find(QStringLiteral("dailySignLabel")));
    // Amounts of "0" sent as text count as nothing, and an empty one-time award does not bring out
    // the daily sign.
    EXPECT_EQ(tile(2)->awardWeight(), 0);
    EXPECT_FALSE(tile(2)->dailySignShown());
    f.driver.advance(1200);
    // The 5 tokens and 100 coins of the first achievement are paid on top of the round's 60 coins.
    // The daily 50 is shown on its tile but does not enter the sum, which would otherwise be 210.
    EXPECT_EQ(f.popup()->tokens(), 5);
    EXPECT_EQ(f.popup()->coins(), 60 + 100);
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST(LevelUpFrame, TheLastLevelOfTheRoundIsShownSetAndPaidAndItsBestRoomIsTheWayOn) {
    Rewards f;
    // The player goes from level 6 to level 8. The rooms of level 6 and 8 are still locked and
    // must open, the one of level 9 must not, and the best room opened is the one of level 8.
    rooms(*f.get<ILobbyModel>(),
          Json::array({{{"realId", 11}, {"level", 1}, {"unlocked", true}},
                       {{"realId", 16}, {"level", 6}},
                       {{"realId", 18}, {"level", 8}, {"name", "MexicoCity"}, {"key", "mexicocity"}},
                       {{"realId", 19}, {"level", 9}}}));
    f.profile()->setLevel(6);
    f.profile()->setIsFacebookUser(true);
    auto levelUps = f.get<ILevelUpQueueModel>();
    levelUps->setIsActivated(true);
    // Two level-ups are waiting, and the frame takes the later one. Its 600 coins and 7 tokens are
    // shown, the 550 and 6 of the earlier one are not.
    levelUps->add(levelUp(7, 550, 6));
    levelUps->add(levelUp(8, 600, 7));
    auto room = f.get<IGameRoomModel>();
    // Being in a room is what makes the go button leave it first. Outside a room the way leads on
    // directly.
    room->setInGameRoom(true);

    f.playOnToTheNextFrame();
    auto* frame = f.frame<EOGLevelUpFrameComponent>(EOGPopupComponent::LEVEL_UP_STATE);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->level(), 8);
    EXPECT_EQ(frame->coinsAward(), 600);
    EXPECT_EQ(frame->awardWeight(), 7);
    EXPECT_EQ(f.profile()->level(), 8);
    EXPECT_TRUE(levelUps->isEmpty());
    EXPECT_EQ(frame->currentSkinState(), EOGLevelUpFrameComponent::CITY_UNLOCKED_STATE);
    // The room's name comes as one word, and the frame parts it at the capital letter.
    EXPECT_EQ(frame->cityName(), "Mexico City");
    auto lobby = f.get<ILobbyModel>();
    EXPECT_TRUE(lobby->getRoomByRealCityId(16)->unlocked());
    EXPECT_TRUE(lobby->getRoomByRealCityId(18)->unlocked());
    EXPECT_FALSE(lobby->getRoomByRealCityId(19)->unlocked());

    // The buttons wait for the award to count up.
    f.driver.advance(1200);
    // The round's 60 plus the last level's 600. The earlier level's 550 would make it 1210.
    EXPECT_EQ(f.popup()->coins(), 60 + 600);
    EXPECT_FALSE(frame->animationIsRunning());

    // Go: the popup closes and shares, the room is left without a question, and only once it is
    // left does the way lead on.
    f.driver.tap(QStringLiteral("goButton"));
    // No time is advanced after the tap, so the popup has to close and the share has to go out
    // within the tap itself.
    EXPECT_EQ(f.popup(), nullptr);
    EXPECT_EQ(f.facebook->levelPosts, (std::vector<qint32>{8}));
    ASSERT_EQ(f.exits.size(), 1u);
    const Json* data = f.exits[0]->dataAs<Json>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(*data, (Json{{"reason", "levellingUp"}, {"isGoingToSlots", false}}));
    EXPECT_EQ(room->cardsPlaying(), 0);
    EXPECT_TRUE(room->disablePurchasing());
    // The exit has been asked for but not yet answered, so no move to another room may have been
    // sent. The callback on the next line stands for the room having been left, and only then does
    // the id 18 go out.
    EXPECT_TRUE(f.goes.isEmpty());
    f.exits[0]->onResult();
    EXPECT_EQ(f.goes, QStringList{"18"});
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST(LevelUpFrame, NoRoomToOpenOrAPlatinumPlayerShowsTheLevelAloneAndAnUntickedBoxPostsNothing) {
    struct Case {
        const char* name;
        Json cities;
        bool platinum;
    };
    // Both cases give a player of level 5 with nothing to open. In the first the locked rooms are
    // of kinds that do not count, one coming soon and one a race. In the second room 15 is an
    // ordinary one that would open for others, and only the subscription rules it out.
    const Case cases[] = {
        {"coming soon, race and video slot rooms only",
         Json::array({{{"realId", 11}, {"level", 1}, {"unlocked", true}},
                      {{"realId", 14}, {"level", 4}, {"isComingSoon", true}},
                      {{"realId", 15}, {"level", 5}, {"type", "race"}}}),
         false},
        {"platinum", Json::array({{{"realId", 11}, {"level", 1}, {"unlocked", true}}, {{"realId", 15}, {"level", 5}}}),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rewards f;
        rooms(*f.get<ILobbyModel>(), c.cities);
        f.profile()->setIsPlatinumSubscriber(c.platinum);
        f.profile()->setIsFacebookUser(true);
        f.get<ILevelUpQueueModel>()->add(levelUp(5));
        f.playOnToTheNextFrame();
        auto* frame = f.frame<EOGLevelUpFrameComponent>(EOGPopupComponent::LEVEL_UP_STATE);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->currentSkinState(), EOGLevelUpFrameComponent::NORMAL_STATE);
        // Room 15 exists in both cases at exactly the new level, so it shows that the level alone
        // does not unlock a room.
        EXPECT_FALSE(f.get<ILobbyModel>()->getRoomByRealCityId(15)->unlocked());
        EXPECT_FALSE(f.driver.find(QStringLiteral("goButton")));
        f.driver.advance(1200);
        // The player is a Facebook user, so sharing would be possible. The tap takes the tick out
        // of the box, and continue must then close the popup without a post.
        f.driver.tap(QStringLiteral("checkBox"));
        f.driver.tap(QStringLiteral("continueButton"));
        EXPECT_EQ(f.popup(), nullptr);
        EXPECT_TRUE(f.facebook->levelPosts.empty());
        EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
    }
}

// An achievement and a level-up are both queued, so continue has to lead through both frames,
// achievements first, before it closes the popup.
TEST(EndOfGame, AchievementsThenTheLevelUpThenClosed) {
    Rewards f;
    f.get<IAchievementsQueueModel>()->add(achievement(1, {{"coins", 5}}));
    f.get<ILevelUpQueueModel>()->add(levelUp(3));
    f.playOnToTheNextFrame();
    ASSERT_NE(f.popup(), nullptr);
    QStringList frames{f.popup()->currentSkinState()};
    // Continue waits for the frame's award to finish counting, so each tap comes only after the
    // time for that has passed.
    f.driver.advance(1200);
    f.driver.tap(QStringLiteral("continueButton"));
    f.driver.advance(100);
    ASSERT_NE(f.popup(), nullptr);
    frames << f.popup()->currentSkinState();
    f.driver.advance(1200);
    f.driver.tap(QStringLiteral("continueButton"));
    EXPECT_EQ(frames, (QStringList{"achievement", "levelup"}));
    EXPECT_EQ(f.popup(), nullptr);
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST(LevelUpPopup, TheUnlockTestTakesTheNewLevelAndTheCommandRecordsLevelAndCoins) {
    Rewards f;
    // Room 13 is locked although its level 3 lies below the player's old level, so the unlocking
    // has to take in every room up to the new level and not just the one that matches it.
    rooms(*f.get<ILobbyModel>(), Json::array({{{"realId", 11}, {"level", 1}, {"unlocked", true}},
                                              {{"realId", 13}, {"level", 3}},
                                              {{"realId", 15}, {"level", 5}, {"name", "NewYork"}},
                                              {{"realId", 17}, {"level", 7}}}));
    // The profile still holds the old level while the popup fills.
    f.profile()->setLevel(4);
    f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_LEVEL_UP_POPUP, levelUp(5, 450, 6)));
    f.driver.advance(100);
    LevelUpPopupComponent* popup = f.levelUpPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentSkinState(), LevelUpPopupComponent::CITY_UNLOCKED_STATE);
    EXPECT_EQ(popup->cityName(), "New York");
    EXPECT_EQ(popup->level(), 5);
    EXPECT_EQ(popup->coinsAward(), 450);
    EXPECT_EQ(popup->tokensAward(), 6);
    auto lobby = f.get<ILobbyModel>();
    EXPECT_TRUE(lobby->getRoomByRealCityId(13)->unlocked());
    EXPECT_TRUE(lobby->getRoomByRealCityId(15)->unlocked());
    EXPECT_FALSE(lobby->getRoomByRealCityId(17)->unlocked());
    // The profile's level and coin balance are written on the same event that brings up the popup,
    // with no button pressed.
    EXPECT_EQ(f.profile()->level(), 5);
    EXPECT_EQ(f.profile()->coin(), 4321);
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

// Outside a room there is nothing to leave: no exit is asked for, and the move to room 15 goes out
// within the tap, with the share already made.
TEST(LevelUpPopup, GoOutsideARoomGoesToTheRoomAfterTheShare) {
    Rewards f;
    rooms(*f.get<ILobbyModel>(), Json::array({{{"realId", 11}, {"level", 1}, {"unlocked", true}},
                                              {{"realId", 15}, {"level", 5}, {"name", "NewYork"}}}));
    f.profile()->setIsFacebookUser(true);
    ASSERT_FALSE(f.get<IGameRoomModel>()->inGameRoom());
    f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_LEVEL_UP_POPUP, levelUp(5)));
    f.driver.advance(100);
    ASSERT_NE(f.levelUpPopup(), nullptr);
    f.driver.tap(QStringLiteral("goButton"));
    EXPECT_EQ(f.facebook->levelPosts, (std::vector<qint32>{5}));
    EXPECT_TRUE(f.exits.empty());
    EXPECT_EQ(f.goes, QStringList{"15"});
    // The popup is looked for only after a second, while the share and the move above are checked
    // at once and so do not wait for it to go.
    f.driver.advance(1000);
    EXPECT_EQ(f.levelUpPopup(), nullptr);
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST(LevelUpPopup, ARoundHoldsItBackAndASecondOneOnlyAppliesItsLevel) {
    Rewards f;
    rooms(*f.get<ILobbyModel>(), Json::array({{{"realId", 11}, {"level", 1}, {"unlocked", true}}}));
    auto popups = f.get<PopupQueue>();
    // The lock stands for a round in play. It holds back the popup but not the data: the level
    // must reach the profile while nothing is shown.
    popups->lock();
    f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_LEVEL_UP_POPUP, levelUp(2)));
    f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_LEVEL_UP_POPUP, levelUp(3)));
    f.driver.advance(100);
    EXPECT_EQ(f.levelUpPopup(), nullptr);
    // Both events have been applied, so the profile stands at 3 while the popup that is still
    // waiting belongs to level 2.
    EXPECT_EQ(f.profile()->level(), 3);
    popups->unlock();
    f.driver.advance(100);
    ASSERT_NE(f.levelUpPopup(), nullptr);
    EXPECT_EQ(f.levelUpPopup()->level(), 2);
    // The only room is already unlocked, so there is none to announce and the level is shown
    // alone.
    EXPECT_EQ(f.levelUpPopup()->currentSkinState(), LevelUpPopupComponent::NORMAL_STATE);
    f.driver.tap(QStringLiteral("continueButton"));
    f.driver.advance(100);
    // Closing the first popup brings up no second one for level 3, whose event has already done
    // its work on the profile.
    EXPECT_EQ(f.levelUpPopup(), nullptr);
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST(WaysToWin, ItComesAtOnceDuringARoundAndOnlyOnceForTwoTaps) {
    Rewards f;
    auto popups = f.get<PopupQueue>();
    // The queue stays locked for the whole test, so this popup shows although others would be held
    // back.
    popups->lock();
    f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::WAYS_TO_WIN));
    // The second event arrives before any time has passed, as with a quick double tap. It must
    // neither open a second popup nor wait in line for the first to close.
    f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::WAYS_TO_WIN));
    f.driver.advance(100);
    EXPECT_TRUE(f.driver.find(QStringLiteral("waysToWinPopup")));
    f.driver.tap(QStringLiteral("continueButton"));
    f.driver.advance(100);
    EXPECT_FALSE(f.driver.find(QStringLiteral("waysToWinPopup")));
    // The extra second gives a popup that had been queued for the second tap time to appear, which
    // a look right after closing could miss.
    f.driver.advance(1000);
    EXPECT_FALSE(f.driver.find(QStringLiteral("waysToWinPopup")));
    // The corner button closes it too.
    f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::WAYS_TO_WIN));
    // The popup has to open again after it was closed, so the guard against a double tap may last
    // only as long as the popup itself.
    f.driver.advance(100);
    f.driver.tap(QStringLiteral("closeButton"));
    f.driver.advance(100);
    EXPECT_FALSE(f.driver.find(QStringLiteral("waysToWinPopup")));
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

}  // namespace
