// The end-of-game popup on the running application: the order of its frames, the round's award
// counted once, the chests opened with the keys there are, and what closing hands back.

#include "EndOfGameFixture.h"

#include "core/contracts/ILevelModel.h"
#include "core/contracts/ILevelUpQueueModel.h"
#include "core/events/ServiceEvent.h"
#include "core/events/StartupEvent.h"
#include "core/events/StoreEvent.h"
#include "core/records/ChestVO.h"
#include "core/records/LevelUpDTO.h"
#include "core/records/PayoutsVO.h"
#include "core/records/PowerUpsDTO.h"
#include "features/rewards/views/TreasureChestIR.h"
#include "ui/popups/PopupQueue.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Two chests are opened with two keys, and the numbers run through to the end: the award gives 300
// coins, the first prize adds 250 for 550, and the keys go from 2 to 0 and back to 1 with the
// second prize. The service records its calls and the test answers them by hand, so the time
// before the reply can be looked at on its own.
TEST(EndOfGame, FiveChestsAndTwoKeysOpenTwoTheAwardCountsOnceAndTheFramesComeInOrder) {
    EndOfGame f;
    auto profile = f.profile();
    profile->setKeys(2);
    profile->setCoin(1000);
    f.evaluate(wonRound(5));
    EOGPopupComponent* popup = f.popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(profile->isModelUpdateFrozen());
    // The first state is written in by hand because the signal reports only the changes after the
    // connection. Without it the list compared at the end would lack "celebration".
    QStringList frames{popup->currentSkinState()};
    QObject::connect(popup, &AbstractSkinnableComponent::skinStateChanged,
                     [&] { frames << popup->currentSkinState(); });

    // The award reaches the counters a second after the popup shows, and only then.
    f.driver.advance(500);
    EXPECT_EQ(popup->coins(), 0);
    f.driver.advance(2000);
    EXPECT_EQ(popup->xp(), 120);
    EXPECT_EQ(popup->coins(), 300);
    EXPECT_EQ(popup->tokens(), 4);
    // Two keys for five chests leave two ways on: open what the keys allow, or get the missing
    // ones. Continue is hidden because there is something to open.
    EXPECT_TRUE(f.driver.find(QStringLiteral("openChestsButton")));
    EXPECT_TRUE(f.driver.find(QStringLiteral("getKeysAndOpenButton")));
    EXPECT_FALSE(f.driver.find(QStringLiteral("continueButton")));

    f.driver.tap(QStringLiteral("openChestsButton"));
    f.driver.advance(100);
    ASSERT_FALSE(f.service->calls.empty());
    ASSERT_EQ(f.service->last().method, "openTreasureChests");
    // The third parameter is how many chests to open, the smaller of keys and chests: min(2, 5) =
    // 2.
    EXPECT_EQ(f.service->last().params, (Json{"u1", "r7", 2}));
    ASSERT_NE(f.chests(), nullptr);
    EXPECT_EQ(f.chests()->currentSkinState(), "fiveOrMoreEarned");

    // Continue waits while the chests open, whether it comes from the button or from elsewhere.
    f.driver.advance(1000);
    // The tap tries the button and the direct call below tries the handler behind it. Both must be
    // ignored here, as the server has not yet answered and leaving would lose sight of the prizes.
    f.driver.tap(QStringLiteral("continueButton"));
    EXPECT_EQ(popup->frameName(), EOGPopupComponent::TREASURE_CHEST_STATE);
    f.chests()->onContinueClick();
    f.driver.advance(100);
    ASSERT_EQ(f.popup(), popup);
    EXPECT_EQ(popup->frameName(), EOGPopupComponent::TREASURE_CHEST_STATE);

    // One prize comes back for each chest asked for: 250 coins and one key. The two keys used are
    // taken as soon as this reply arrives, while the key that was won counts only once the prizes
    // are shown.
    f.answerChests({{{"0", 250}}, {{"3", 1}}});
    f.chests()->onContinueClick();
    EXPECT_EQ(profile->keys(), 0);
    // On a tablet each prize shows when its chest's lid is off.
    EXPECT_EQ(f.chests()->chestView(0)->text(), "");
    // The continue click made just after the reply must have been ignored as well, which is why
    // the popup is checked to be the same one after these 3400 ms.
    f.driver.advance(2200 + 1000 + 200);
    ASSERT_EQ(f.popup(), popup);
    EXPECT_EQ(f.chests()->chestView(0)->text(), "250 Coins");
    EXPECT_EQ(f.chests()->chestView(1)->text(), "1 Key");
    EXPECT_EQ(f.chests()->chestView(0)->caption(), "250 Coins");
    EXPECT_EQ(f.chests()->chestView(1)->caption(), "1 Key");
    EXPECT_FALSE(f.chests()->chestView(2)->opened());
    // 2 keys held, 2 spent, 1 won.
    EXPECT_EQ(profile->keys(), 1);
    EXPECT_EQ(popup->coins(), 550);
    EXPECT_EQ(popup->xp(), 120);  // the celebration's award is not paid again
    // A change of language while they stand open: the captions follow, the records' texts stay.
    f.driver.useLocale(QStringLiteral("fr_FR"));
    EXPECT_EQ(f.chests()->chestView(0)->caption(), QString::fromUtf8("250 pièces"));
    EXPECT_EQ(f.chests()->chestView(1)->caption(), QString::fromUtf8("1 clé"));
    EXPECT_EQ(f.chests()->chestView(0)->text(), "250 Coins");
    // The third chest was never opened, so a change of language must not give it a caption.
    EXPECT_EQ(f.chests()->chestView(2)->caption(), "");
    f.driver.useLocale(QStringLiteral("en_US"));

    f.driver.tap(QStringLiteral("continueButton"));
    f.driver.advance(100);
    // No achievement and no level-up is queued in this test, so continue leads from the chests
    // straight to closing and no third frame appears.
    EXPECT_EQ(frames, (QStringList{"celebration", "treasureChest"}));
    EXPECT_EQ(f.popup(), nullptr);
    // The freeze set when the popup opened has to be lifted on closing, or the profile would stay
    // frozen after the round.
    EXPECT_FALSE(profile->isModelUpdateFrozen());
    EXPECT_FALSE(f.get<IGameRoomModel>()->disablePurchasing());
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

// Each row fixes which buttons stand for a pair of chests and keys, with one popup after another
// shown by the same running application.
TEST(EndOfGame, TheCelebrationButtonsFollowChestsAndKeys) {
    struct Case {
        qint32 chests, keys;
        bool continueShown, openShown, getKeysShown;
        const char* openLabel;
    };
    // The rows follow three rules. Open shows when there is at least one chest and one key; get
    // keys shows when the chests outnumber the keys; continue shows when open does not. With 3
    // chests and 1 key, open and get keys stand together. The label turns plural from two chests
    // on, whatever the number of keys.
    const Case cases[] = {
        {0, 3, true, false, false, "eog_celebration_frame_component_skin_open_chest"},
        {1, 0, true, false, true, "eog_celebration_frame_component_skin_open_chest"},
        {3, 1, false, true, true, "eog_celebration_frame_component_skin_open_chests"},
        {2, 2, false, true, false, "eog_celebration_frame_component_skin_open_chests"},
    };
    EndOfGame f;
    for (const Case& c : cases) {
        f.profile()->setKeys(c.keys);
        f.evaluate(wonRound(c.chests));
        ASSERT_NE(f.popup(), nullptr);
        EOGCelebrationFrameComponent* frame = f.popup()->celebrationFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->showContinueButton(), c.continueShown) << c.chests << " chests, " << c.keys << " keys";
        EXPECT_EQ(frame->showOpenButton(), c.openShown) << c.chests << " chests, " << c.keys << " keys";
        EXPECT_EQ(frame->showBuyAndOpenButton(), c.getKeysShown) << c.chests << " chests, " << c.keys << " keys";
        EXPECT_EQ(frame->openChestsBtnLabel(), c.openLabel);
        // The popup is closed and given time to go before the next row, so that the next round's
        // result is shown in a popup of its own.
        f.popup()->close();
        f.driver.advance(100);
    }
}

// The layout must follow the chests won and not the chests that can be opened: the player holds
// one key in every row, yet the state changes from row to row.
TEST(EndOfGame, TheChestFrameLaysOutByTheNumberOfChests) {
    // The rows sit on the edges of the ranges: 8 still belongs to the five-or-more layout, 9 and
    // 10 share the next one, and 11 begins the last.
    const std::pair<qint32, const char*> cases[] = {{1, "oneEarned"},         {2, "twoEarned"},
                                                    {8, "fiveOrMoreEarned"},  {9, "nineOrMoreEarned"},
                                                    {10, "nineOrMoreEarned"}, {11, "elevenOrMoreEarned"}};
    EndOfGame f;
    for (const auto& [chests, state] : cases) {
        f.profile()->setKeys(1);
        f.evaluate(wonRound(chests));
        f.driver.advance(2500);
        f.driver.tap(QStringLiteral("openChestsButton"));
        f.driver.advance(100);
        ASSERT_NE(f.chests(), nullptr);
        EXPECT_EQ(f.chests()->currentSkinState(), state) << chests << " chests";
        EXPECT_EQ(f.chests()->treasureChestCount(), chests);
        EXPECT_EQ(f.service->last().params[2], 1) << "one key opens one chest";
        f.popup()->close();
        f.driver.advance(100);
    }
}

// A round pays a chest for each treasure square daubed, and no player holds more than four cards of
// 24 numbered squares: a count past that, or below none, from a server that means harm or has gone
// wrong, is held there, so that the frame makes no more chests than a round can win.
TEST(EndOfGame, AChestCountNoRoundCanAwardIsHeldToWhatFourCardsCanWin) {
    const qint32 most = RoundResultDTO::MOST_CHESTS;
    ASSERT_EQ(most, 96);
    // The limit itself, 4 cards of 24 squares = 96, passes unchanged. 97 is the first count to be
    // cut, 5000 is far past it, and -3 is raised to 0.
    const std::pair<qint32, qint32> cases[] = {{most, most}, {most + 1, most}, {5000, most}, {-3, 0}};
    EndOfGame f;
    for (const auto& [sent, held] : cases) {
        // With more keys than any held count, the number of chests alone decides how many the
        // request asks for. That makes the third parameter a check on the limit too.
        f.profile()->setKeys(1000);
        f.evaluate(wonRound(sent));
        ASSERT_NE(f.popup(), nullptr);
        EOGCelebrationFrameComponent* celebration = f.popup()->celebrationFrame();
        ASSERT_NE(celebration, nullptr);
        EXPECT_EQ(celebration->treasureChests(), held) << sent << " chests";
        // With no chest to open the player can still go on.
        EXPECT_EQ(celebration->showContinueButton(), held == 0) << sent << " chests";
        EXPECT_EQ(celebration->showOpenButton(), held > 0) << sent << " chests";
        f.driver.advance(2500);
        // For -3 the held count is 0 and there is no open button, so the chest frame is neither
        // reached nor checked.
        if (held > 0) {
            f.driver.tap(QStringLiteral("openChestsButton"));
            f.driver.advance(100);
            ASSERT_NE(f.chests(), nullptr);
            EXPECT_EQ(f.chests()->treasureChestCount(), held) << sent << " chests";
            EXPECT_EQ(f.service->last().params[2], held) << sent << " chests";
        }
        f.popup()->close();
        f.driver.advance(100);
    }

    // The most a round can win all opens and is all paid.
    f.profile()->setKeys(most);
    f.evaluate(wonRound(most));
    f.driver.advance(2500);
    // Read after the award has finished counting, so that the difference measured later comes from
    // the prizes alone.
    const qint32 coinsBefore = f.popup()->coins();
    f.driver.tap(QStringLiteral("openChestsButton"));
    f.driver.advance(1100);
    ASSERT_EQ(f.service->last().params[2], most);
    Json treasures = Json::array();
    // Every chest gets the same small prize, which makes a missed one show in the sum: 96 prizes
    // of 10 coins must add 960.
    for (qint32 i = 0; i < most; ++i) treasures.push_back({{"0", 10}});
    f.answerChests(treasures);
    f.driver.advance(2200 + 1000 + 200);
    ASSERT_NE(f.chests(), nullptr);
    for (qint32 i = 0; i < most; ++i) ASSERT_TRUE(f.chests()->chestView(i)->opened()) << "chest " << i;
    EXPECT_EQ(f.popup()->coins(), coinsBefore + 10 * most);
    // 96 keys are spent on 96 chests and no prize gives one back.
    EXPECT_EQ(f.profile()->keys(), 0);
}

// The award starts counting a second after the popup shows, so at 1500 ms the coins are somewhere
// between 0 and 300. A payout of 100 arriving then must aim at 300 + 100 = 400, and not at the
// number on display plus 100, which would lose the rest of the award.
TEST(EndOfGame, ACountUpThatInterruptsAnotherAddsToItsTarget) {
    EndOfGame f;
    f.evaluate(wonRound(0));
    EOGPopupComponent* popup = f.popup();
    ASSERT_NE(popup, nullptr);
    f.driver.advance(1500);  // the celebration's 300 coins are counting
    int completed = 0;
    auto done = f.bus().on(EOGEvent::UPDATE_PAYOUTS_COMPLETE, [&](const EventPtr&) { ++completed; });
    ASSERT_GT(popup->coins(), 0);
    ASSERT_LT(popup->coins(), 300);
    // The tokens' "x" is no number. It must leave the 4 tokens of the award as they are and must
    // not stop the coins beside it from being counted.
    popup->animatePayouts({{"coins", 100}, {"tokens", "x"}});
    f.driver.advance(1200);
    EXPECT_EQ(popup->coins(), 400);
    EXPECT_EQ(popup->tokens(), 4);
    // Two counts were started but only one ran to its end, so completion is announced once. A
    // listener waiting for it is not released by the interrupted count.
    EXPECT_EQ(completed, 1);
}

// A return code of 0 is not enough to count as success: without a result there are no prizes, so
// no key may be taken and no chest opened.
TEST(EndOfGame, AChestsReplyWithoutResultIsAFaultAndTakesNoKeys) {
    EndOfGame f;
    f.profile()->setKeys(3);
    f.evaluate(wonRound(2));
    f.driver.advance(2500);
    f.driver.tap(QStringLiteral("openChestsButton"));
    f.driver.advance(100);
    ASSERT_EQ(f.service->last().method, "openTreasureChests");
    EXPECT_EQ(f.service->last().params[2], 2);
    // The last call is looked up anew on each pass, with 600 ms between the answers, so a request
    // sent again in the meantime gets the same empty reply.
    for (int attempt = 0; attempt < 3; ++attempt) {
        f.service->last().onResult({{"_returnCode", 0}});
        f.driver.advance(600);
    }
    EXPECT_EQ(f.profile()->keys(), 3);
    ASSERT_NE(f.chests(), nullptr);
    // The busy state has to end on a fault as well. Continue is ignored while it lasts, and the
    // player could not leave the frame.
    EXPECT_FALSE(f.chests()->animationIsRunning());
    EXPECT_FALSE(f.chests()->chestView(0)->opened());
    f.driver.tap(QStringLiteral("continueButton"));
    f.driver.advance(100);
    EXPECT_EQ(f.popup(), nullptr);
}

// One chest and no key give the celebration both a get-keys and a continue button. The test can
// therefore leave the celebration twice, first by one and then by the other, and see that the
// second time shares nothing.
TEST(EndOfGame, AWinIsSharedOncePerPopupAndARefreshAskedMeanwhileRunsAfterIt) {
    EndOfGame f;
    f.profile()->setIsFacebookUser(false);
    f.profile()->setIsTavloUser(true);
    f.profile()->setKeys(0);
    // 5000 coins are enough to buy keys directly, so no coin purchase comes before the key
    // purchase answered below.
    f.profile()->setCoin(5000);
    int posts = 0;
    auto share = f.bus().on(ServiceEvent::TAVLO_POST_TO_WALL, [&](const EventPtr&) { ++posts; });
    int purchases = 0;
    auto buy = f.bus().on(StoreEvent::PURCHASE_KEYS, [&](const EventPtr& event) {
        ++purchases;
        // The key purchase fails: the chests stay shut.
        auto store = std::static_pointer_cast<StoreEvent>(event);
        ServiceFault fault;
        store->onFault()(fault);
    });
    f.evaluate(wonRound(1));
    f.driver.advance(2500);
    // The count is taken just before the refresh is asked for, so that it can show both that
    // nothing leaves while the popup is open and that something does after it closes.
    const size_t requestsBefore = f.driver.http().requests().size();
    f.bus().dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::GET_PROFILE, std::any(), [](const Json&) {}, [](const ServiceFault&) { return QString(); }));
    f.driver.advance(100);
    EXPECT_EQ(f.driver.http().requests().size(), requestsBefore);

    f.driver.tap(QStringLiteral("getKeysAndOpenButton"));  // leaves the celebration: the win is shared
    f.driver.advance(100);
    EXPECT_EQ(posts, 1);
    // The chests stayed shut, so going back must bring up the celebration in the same popup, with
    // its win already shared.
    f.bus().dispatch(std::make_shared<EOGEvent>(EOGEvent::BACK));
    f.driver.advance(100);
    ASSERT_NE(f.popup(), nullptr);
    EXPECT_EQ(f.popup()->frameName(), EOGPopupComponent::CELEBRATION_STATE);
    f.driver.tap(QStringLiteral("continueButton"));
    f.driver.advance(100);
    EXPECT_EQ(f.popup(), nullptr);
    EXPECT_EQ(posts, 1);
    // The refresh dropped while the popup was open goes out now.
    EXPECT_GT(f.driver.http().requests().size(), requestsBefore);
    EXPECT_LE(purchases, 1);
}

TEST(LevelUpQueue, HeldWhileActiveReleasedInOrderAndEmptiedAtLogout) {
    EndOfGame f;
    auto queue = f.get<ILevelUpQueueModel>();
    std::vector<qint32> shown;
    auto popups = f.bus().on(BGameEvent::DISPLAY_LEVEL_UP_POPUP, [&](const EventPtr& event) {
        const auto* levelUp = std::static_pointer_cast<AbstractEvent>(event)->dataAs<std::shared_ptr<LevelUpDTO>>();
        // An event without a level-up is entered as -1, so it shows up as a wrong entry in the
        // comparison instead of being passed over.
        shown.push_back(levelUp ? (*levelUp)->levelNumber() : -1);
    });
    auto levelUp = [&](qint32 level) {
        // The level-ups enter as the server's message event, and what is checked is the popup
        // event that comes out. No time is advanced between the two, so a release has to happen
        // within the call that causes it.
        f.bus().dispatch(std::make_shared<AMQPEvent>(
            AMQPEvent::USER_LEVELED_UP,
            makeDTO<LevelUpDTO>({{"level", {{"number", level}, {"xp", level * 100}}}, {"award", {{"coins", 50}}}})));
    };
    levelUp(4);
    EXPECT_EQ(shown, (std::vector<qint32>{4}));
    queue->setIsActivated(true);
    levelUp(5);
    levelUp(6);
    levelUp(7);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(queue->levelUps().size(), 3u);
    queue->setIsActivated(false);
    EXPECT_EQ(shown, (std::vector<qint32>{4, 5, 6, 7}));
    EXPECT_TRUE(queue->isEmpty());
    // Switching off a queue that is already off and empty must show nothing again.
    queue->setIsActivated(false);
    EXPECT_EQ(shown.size(), 4u);

    // What the leaving player had queued does not reach the next one.
    queue->setIsActivated(true);
    levelUp(8);
    // Switching the queue off normally shows what it holds. The reset has to leave it switched off
    // without that release, so level 8 is dropped and the count stays at four.
    f.bus().dispatchNew<StartupEvent>(StartupEvent::LOGOUT_AND_RESET);
    EXPECT_TRUE(queue->isEmpty());
    EXPECT_FALSE(queue->isActivated());
    EXPECT_EQ(shown.size(), 4u);
}

TEST(EndOfGame, NoWinShowsTheAwardAloneAndSharesNothing) {
    EndOfGame f;
    f.profile()->setIsFacebookUser(false);
    f.profile()->setIsTavloUser(true);
    int posts = 0;
    auto share = f.bus().on(ServiceEvent::TAVLO_POST_TO_WALL, [&](const EventPtr&) { ++posts; });
    // The result carries an award but no ranks, so there is no win to celebrate. That selects the
    // "noBingos" look and keeps the wall post from going out, although the player is set up to
    // share.
    f.evaluate({{"award", {{"xp", 30}, {"coins", 40}, {"tokens", 0}, {"treasureChests", 0}}}});
    ASSERT_NE(f.popup(), nullptr);
    EXPECT_EQ(f.popup()->celebrationFrame()->currentSkinState(), "noBingos");
    f.driver.advance(2500);
    EXPECT_EQ(f.popup()->coins(), 40);
    f.driver.tap(QStringLiteral("continueButton"));
    f.driver.advance(100);
    EXPECT_EQ(f.popup(), nullptr);
    EXPECT_EQ(posts, 0);
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST(EndOfGame, SynchronisedPayoutsBecomeTheProfilesAward) {
    EndOfGame f;
    auto profile = f.profile();
    auto levels = f.get<ILevelModel>();
    // Level 2 begins at 100 XP here. The player starts at 90, on level 1, and the 20 paid below
    // make 110, just enough to cross into level 2.
    levels->setXpLevel(QList<qint32>{0, 100, 250});
    profile->setCoin(100);
    profile->setToken(10);
    profile->setKeys(1);
    profile->setXp(90);
    // The XP is held both by the profile and by the level model. Both start at 90, and a payout
    // has to move them together.
    levels->setTotalXP(90);
    levels->updateLevel();
    PayoutsVO payouts;
    payouts.coins = 50;
    payouts.tokens = 3;
    payouts.xp = 20;
    f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::SYNC_PAYOUTS, payouts));
    EXPECT_EQ(profile->coin(), 150);
    EXPECT_EQ(profile->token(), 13);
    EXPECT_EQ(profile->xp(), 110);
    // The payout names no keys, so the key count must come through untouched.
    EXPECT_EQ(profile->keys(), 1);
    EXPECT_EQ(levels->totalXP(), 110);
    EXPECT_EQ(levels->currentLevel(), 2);
}

// The chests' captions come from the rewards' texts in the player's language; the record's own
// text stays English.
TEST(ChestCaptions, ReadInThePlayersLanguage) {
    EndOfGame f(FormFactor::Tablet);
    struct Case {
        const char* locale;
        qint32 key;
        qint32 value;
        const char* caption;
    };
    // The Russian rows cover its three plural forms. 1 and 21 take the singular and 3 takes the
    // form for a few, while 11 and 14 take the form for many although they end in 1 and 4, so the
    // last digit alone cannot decide. A power-up's caption leaves out its value, and key 7 reads
    // as a collectible.
    const Case cases[] = {
        {"en_US", ChestVO::COIN, 250, "250 Coins"},
        {"en_US", ChestVO::TOKEN, 1, "1 Token"},
        {"fr_FR", ChestVO::COIN, 250, "250 pièces"},
        {"fr_FR", ChestVO::KEYS, 1, "1 clé"},
        {"fr_FR", ChestVO::POWERUP, 1012, "Bonus"},
        {"ru_RU", ChestVO::TOKEN, 3, "3 жетона"},
        {"ru_RU", ChestVO::COIN, 1, "1 монета"},
        {"ru_RU", ChestVO::COIN, 11, "11 монет"},
        {"ru_RU", ChestVO::COIN, 21, "21 монета"},
        {"ru_RU", ChestVO::KEYS, 14, "14 ключей"},
        {"ru_RU", ChestVO::COIN, 250, "250 монет"},
        {"es_ES", ChestVO::KEYS, 2, "2 llaves"},
        {"pt_BR", 7, 0, "Colecionável"},
    };
    ChestVO prize;
    for (const Case& each : cases) {
        f.driver.useLocale(QString::fromLatin1(each.locale));
        prize.setKey(each.key);
        prize.setValue(each.value);
        EXPECT_EQ(TreasureChestIR::captionOf(prize), QString::fromUtf8(each.caption)) << each.locale;
    }
    prize.setKey(ChestVO::COIN);
    prize.setValue(250);
    // The language is still Portuguese from the last row, yet the record's text comes out in
    // English.
    EXPECT_EQ(prize.toString(), "250 Coins");
    prize.setTutorialEnabled(true);
    EXPECT_EQ(TreasureChestIR::captionOf(prize), "");
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

}  // namespace
