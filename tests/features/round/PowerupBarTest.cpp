// The power-up bar: charging by whole daubs, the daubs that must not charge, the use and its
// replies, the cooldown on the clock, the buy-more situation, and the timeline drawn from the
// frame number.

#include "PowerupBarFixture.h"

#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IGameCardsModel.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/events/PowerupEvent.h"
#include "core/records/CardNumberVO.h"
#include "core/records/CardVO.h"
#include "core/records/PowerupVO.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// English texts of the bar's label, compared literally; a test that changes the language has to
// bring its own strings.
const QString kCharging = QStringLiteral("Charging");
const QString kReady = QStringLiteral("Power-up!!");
const QString kCooldown = QStringLiteral("Cooldown");
const QString kBuyMore = QStringLiteral("Buy More");

// n daubs fill the bar exactly, whatever n is: n - 1 leave it in warm-up below full.
TEST(PowerupBar, ExactlyTheDaubsTheRulesAskForFillTheBar) {
    // One fixture serves all eight counts. Nothing is confirmed in the loop, so the stock of three
    // is not used up.
    PowerupBarFixture f;
    auto& bar = f.bar();
    for (int needed : {3, 1, 2, 5, 6, 7, 9, 10}) {
        SCOPED_TRACE(needed);
        // Drops the super-charged settings of the previous pass, which brings back the room's own
        // rule of three daubs; that is why 3 needs no superCharge() call.
        f.gameRoom->disablePowerUps();
        if (needed != 3) f.superCharge(needed);
        bar.reset();
        // For a count of 1 this sends no daub at all, and the bar must still be below full.
        f.daub(true, needed - 1);
        EXPECT_LT(bar.progress(), 1.0);
        EXPECT_EQ(bar.powerUpState(), PowerupBarComponent::WARMUP);
        f.daub();
        // Compared exactly on purpose. Adding 0.1 ten times in floating point gives
        // 0.9999999999999999, so a bar that summed fractions would miss full at 10 daubs.
        EXPECT_EQ(bar.progress(), 1.0);
        EXPECT_EQ(bar.powerUpState(), PowerupBarComponent::READY);
        EXPECT_EQ(bar.powerUpText(), kReady);
        EXPECT_EQ(bar.selectedKind(), 1010);
        EXPECT_EQ(bar.currentSkinState(), QStringLiteral("ready"));
        // A daub on a full bar changes nothing.
        f.daub();
        EXPECT_EQ(bar.powerUpState(), PowerupBarComponent::READY);
    }
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

// The clip plays on the clock after a daub, so the test lets it run to its stop before reading the
// frame. With three daubs needed, one stops at frame 10 (a third) and two at frame 22 (two
// thirds).
TEST(PowerupBar, TheClipStopsAtEachChargeStepAndHoldsTheFullFrameOfASuperChargedRoom) {
    PowerupBarFixture f;
    ASSERT_TRUE(f.clip());
    f.daub();
    f.driver.advance(2000);
    EXPECT_EQ(f.frame(), 10);
    f.daub();
    f.driver.advance(2000);
    EXPECT_EQ(f.frame(), 22);
    f.daub();
    // Read without advancing the clock: the filling daub jumps straight to the frame named after
    // the power-up instead of playing up to it.
    EXPECT_EQ(f.frame(), f.clip()->frameOf(PowerupVO(1010).displayName()));
    EXPECT_EQ(f.frame(), 48);

    f.bar().reset();
    // Also three daubs, but the super-charged timeline has other stops: the first daub rests at
    // frame 15, drawn half full, and the second at 47, drawn full. Frame 47 is the last before the
    // named frames start at 48, so the bar looks full without offering anything yet.
    f.superCharge(3);
    f.daub();
    f.driver.advance(2000);
    EXPECT_EQ(f.frame(), 15);
    f.daub();
    f.driver.advance(3000);
    EXPECT_EQ(f.frame(), 47);
    EXPECT_FALSE(f.clip()->playing());
}

// Each cue is checked before the clock moves again, so it has to start inside the dispatch that
// causes it. The long advances between the steps keep one cue apart from the next.
TEST(PowerupBar, ChargingFillingAndEachPlacementHaveTheirCues) {
    PowerupBarFixture f;
    auto& effects = *SoundSingleton::instance().effectPlayer;
    // The effects library the build makes, as the start-up queue would load it.
    auto library = std::make_shared<DefinitionSpace>();
    QString error;
    // A fatal check, because without the library every cue below would fail for the wrong reason.
    ASSERT_TRUE(soundAssets::defineFolder(*library, QStringLiteral("SoundEffects"),
                                          QStringLiteral(CALDMERE_SOUNDS_DIR "/SoundEffects"), &error))
        << error.toStdString();
    effects.setDomain(library);
    f.driver.advance(3000);
    // The placement cue depends on the kind used, so the stock is narrowed to 1014 to make the bar
    // choose it.
    f.own({{"1014", 1}});
    f.daub();
    EXPECT_TRUE(effects.isCurrentlyPlaying(SoundConst::POWER_UP_CHARGED_LEVEL1));
    f.driver.advance(3000);
    f.daub(true, 2);
    EXPECT_TRUE(effects.isCurrentlyPlaying(SoundConst::POWER_UP_CHARGED_FULL));
    f.driver.advance(3000);
    ASSERT_EQ(f.bar().selectedKind(), 1014);
    f.bar().onProgressBarClick();
    f.confirm();
    EXPECT_TRUE(effects.isCurrentlyPlaying(QStringLiteral("Vault_Squares_Added_1")));
}

// Each row leaves the bar empty after one valid-looking daub.
TEST(PowerupBar, DaubsThatDoNotCharge) {
    struct Row {
        const char* what;
        std::function<void(PowerupBarFixture&)> arrange;
        // Rows that leave this out send a valid daub, so what stops the charge is their
        // arrangement alone.
        bool valid = true;
    };
    const Row rows[] = {
        {"a number not yet called", [](PowerupBarFixture&) {}, false},
        {"outside a running round with cards",
         [](PowerupBarFixture& f) { f.postState(BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS); }},
        {"cards still catching up", [](PowerupBarFixture& f) { f.configuration->setCardsMidGameProcessingCount(1); }},
        {"re-daubing", [](PowerupBarFixture&) { IPowerupBar::suppressProgress() = true; }},
        {"no power-ups", [](PowerupBarFixture& f) { f.own(Json::object()); }},
        {"only a full-round kind already running",
         [](PowerupBarFixture& f) {
             f.own({{"1015", 2}});
             f.gameRoom->activateFullRoundPowerUp(1015);
         }},
        {"only kinds the room does not permit",
         [](PowerupBarFixture& f) {
             f.own({{"1013", 2}});
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh fixture for each row, so no arrangement leaks into the next. The room permits
        // 1010 and 1012, which means that owning 1013 alone leaves the bar nothing to offer.
        PowerupBarFixture f(Json{{"permittedPowerUps", {1010, 1012}}});
        row.arrange(f);
        f.daub(row.valid);
        EXPECT_EQ(f.bar().progress(), 0.0);
        // A daub that charges sets the charging text, so an empty text shows that the daub was
        // dropped entirely and not merely counted as zero.
        EXPECT_TRUE(f.bar().powerUpText().isEmpty());
        // The flag is static and outlives the fixture. Left set, it would keep the bars of later
        // rows empty and let those rows pass whatever their arrangement did.
        IPowerupBar::suppressProgress() = false;
    }
}

TEST(PowerupBar, ATapAsksOnceAndOnlyTheConfirmationConsumesAndCoolsDown) {
    PowerupBarFixture f;
    auto& bar = f.bar();
    std::vector<qint32> announced;
    // The event type is built from the kind, so this hook hears the use of 1010 and no other kind.
    auto hook = f.bus().on(PowerupEvent::getType(1010), [&](const EventPtr& event) {
        announced.push_back(std::static_pointer_cast<PowerupEvent>(event)->powerupVO()->type());
    });
    f.daub(true, 3);
    f.driver.tap(QStringLiteral("powerUpProgressBar"));
    // The second tap arrives while the first request is unanswered; the bar is disabled by then,
    // so one call is recorded.
    f.driver.tap(QStringLiteral("powerUpProgressBar"));
    ASSERT_EQ(f.useCalls().size(), 1u);
    EXPECT_EQ(f.useCalls()[0].params[1], 1010);
    EXPECT_TRUE(f.useCalls()[0].params[2].is_object());
    EXPECT_FALSE(bar.isEnabled());
    // The call's own reply changes nothing; the broadcast confirms.
    f.useCalls()[0].onResult(Json{{"_returnCode", 0}});
    EXPECT_FALSE(bar.isEnabled());
    EXPECT_EQ(f.powerups->singleDaubCount(), 3);
    f.confirm();
    EXPECT_TRUE(bar.isEnabled());
    // One is taken from the stock of three at the confirmation, not at the tap or at the call's
    // reply.
    EXPECT_EQ(f.powerups->singleDaubCount(), 2);
    EXPECT_EQ(announced, std::vector<qint32>{1010});
    EXPECT_EQ(bar.powerUpState(), PowerupBarComponent::COOLDOWN);
    EXPECT_EQ(bar.powerUpText(), kCooldown);
    EXPECT_EQ(bar.displayKind(), PowerupVO::NULL_KIND);
    // No charging while it cools down.
    f.daub();
    f.driver.advance(100);
    // Progress runs backwards during a cooldown: 0.1 s into 30 s it is about 0.997. A daub that
    // charged here would lift it or change the state.
    EXPECT_LT(bar.progress(), 1.0);
    EXPECT_EQ(bar.powerUpState(), PowerupBarComponent::COOLDOWN);
}

TEST(PowerupBar, AFailedCallAndAnErrorReplyBothLetThePlayerTapAgain) {
    // The two ways to fail reach the bar differently: a fault is reported once the retries are
    // used up, an error reply arrives as a result with a negative code.
    for (bool fault : {true, false}) {
        SCOPED_TRACE(fault ? "fault" : "error reply");
        PowerupBarFixture f;
        f.daub(true, 3);
        f.bar().onProgressBarClick();
        ASSERT_FALSE(f.bar().isEnabled());
        if (fault)
            f.failThrice();
        else
            f.useCalls().back().onResult(Json{{"_returnCode", -7}});
        EXPECT_TRUE(f.bar().isEnabled());
        EXPECT_EQ(f.bar().powerUpState(), PowerupBarComponent::READY);
        EXPECT_EQ(f.bar().selectedKind(), 1010);
        // Counted after the failure because retries are recorded as calls too; the check is that
        // one more tap adds exactly one.
        const size_t sent = f.useCalls().size();
        f.bar().onProgressBarClick();
        EXPECT_EQ(f.useCalls().size(), sent + 1);
    }
}

// The cooldown spans 582 - 118 = 464 frames over 30 s. Half-way, at 15 s, that gives 118 + 232 =
// frame 350 and a progress of 0.5.
TEST(PowerupBar, TheCooldownRunsOnTheClockFromFrame118To582ThenEmpties) {
    PowerupBarFixture f;
    auto& bar = f.bar();
    EXPECT_EQ(bar.cooldownLength(), 30);
    f.daub(true, 3);
    bar.onProgressBarClick();
    f.confirm();
    f.driver.advance(50);
    EXPECT_NEAR(f.frame(), 118, 1);
    // Subtracts the 50 ms already spent so that the clock stands at exactly 15 s; the next advance
    // ends 100 ms past the full cooldown.
    f.driver.advance(15000 - 50);
    EXPECT_NEAR(f.frame(), 350, 2);
    EXPECT_NEAR(bar.progress(), 0.5, 0.01);
    f.driver.advance(15100);
    EXPECT_EQ(f.frame(), 1);
    EXPECT_EQ(bar.progress(), 0.0);
    EXPECT_EQ(bar.powerUpState(), PowerupBarComponent::WARMUP);
    EXPECT_EQ(bar.powerUpText(), kCharging);
    // And it charges again from nothing.
    f.daub();
    EXPECT_NEAR(bar.progress(), 1.0 / 3, 1e-9);
}

TEST(PowerupBar, ASuperChargedUseCoolsForTheImmediateCooldownAndOneOfNoLengthEndsAtOnce) {
    for (int immediate : {2, 0}) {
        SCOPED_TRACE(immediate);
        PowerupBarFixture f;
        f.daub(true, 3);
        f.bar().onProgressBarClick();
        // Super charging arrives between the tap and its confirmation. The cooldown that the
        // confirmation starts then takes the immediate length, 2 s or none, and not the 10 s meant
        // for later uses.
        f.superCharge(3, 10, immediate);
        f.confirm();
        if (immediate == 0) {
            // With no length the bar is back in warm-up within the confirmation itself, without
            // the clock moving.
            EXPECT_EQ(f.bar().powerUpState(), PowerupBarComponent::WARMUP);
            EXPECT_EQ(f.bar().powerUpText(), kCharging);
        } else {
            // 1.9 s is still inside the 2 s cooldown and 2.1 s is past it, which pins the length
            // from both sides.
            f.driver.advance(1900);
            EXPECT_EQ(f.bar().powerUpState(), PowerupBarComponent::COOLDOWN);
            f.driver.advance(200);
            EXPECT_EQ(f.bar().powerUpState(), PowerupBarComponent::WARMUP);
        }
        EXPECT_EQ(f.frame(), 1);
        // Later cooldowns of the round follow the super-charged settings.
        EXPECT_EQ(f.bar().cooldownLength(), 10);
    }
}

TEST(PowerupBar, TheRoundsEndStopsACooldownAndAResetFreesABarWaitingForItsReply) {
    PowerupBarFixture f;
    auto& bar = f.bar();
    f.daub(true, 3);
    bar.onProgressBarClick();
    f.confirm();
    f.driver.advance(5000);
    f.post(BGameEvent::END);
    EXPECT_EQ(bar.progress(), 0.0);
    EXPECT_TRUE(bar.powerUpText().isEmpty());
    EXPECT_EQ(bar.powerUpState(), PowerupBarComponent::WARMUP);
    EXPECT_EQ(f.frame(), 1);
    // Runs well past the 25 s that were left, to show that the stopped cooldown does not go on
    // moving the clip.
    f.driver.advance(30000);
    EXPECT_EQ(f.frame(), 1);

    f.postState(BingoStateEvent::ROUND_RUNNING_WITH_CARDS);
    f.daub(true, 3);
    bar.onProgressBarClick();
    ASSERT_FALSE(bar.isEnabled());
    // The static instance is the bar under test. Its reset lifts the wait for the reply but keeps
    // the chosen kind, so 1010 is still selected.
    IPowerupBar::instance()->reset();
    EXPECT_TRUE(bar.isEnabled());
    EXPECT_EQ(bar.selectedKind(), 1010);
}

TEST(PowerupBar, WithoutUsablePowerUpsTheBarOffersToBuyMoreExceptInAFreeRoom) {
    {
        PowerupBarFixture f;
        f.own(Json::object());
        // Receiving cards is what makes the bar look at the stock and show the offer; emptying the
        // stock comes first so that it finds nothing.
        f.bus().dispatch(std::make_shared<AMQPEvent>(AMQPEvent::USER_RECEIVED_CARDS));
        EXPECT_EQ(f.bar().powerUpText(), kBuyMore);
        EXPECT_TRUE(f.bar().isSellState());
        EXPECT_EQ(f.bar().powerUpState(), PowerupBarComponent::WARMUP);
        EXPECT_EQ(f.frame(), 111);
        f.driver.tap(QStringLiteral("powerUpProgressBar"));
        EXPECT_EQ(f.purchases, 1);
        // Power-ups again: a tap does nothing, the next daub charges and replaces the text.
        f.own({{"1012", 1}});
        // The offer to buy is still on display, but the tap looks at the stock as it is now and
        // raises no second purchase.
        f.bar().onProgressBarClick();
        EXPECT_EQ(f.purchases, 1);
        f.daub();
        EXPECT_EQ(f.bar().powerUpText(), kCharging);
    }
    {
        // In a free room the permitted kinds can be used without owning them, so 1012 charges and
        // is chosen from an empty stock.
        PowerupBarFixture f(Json{{"freePowerUps", true}, {"permittedPowerUps", {1012}}});
        f.own(Json::object());
        f.bus().dispatch(std::make_shared<AMQPEvent>(AMQPEvent::USER_RECEIVED_CARDS));
        EXPECT_EQ(f.bar().powerUpText(), kCharging);
        f.daub(true, 3);
        EXPECT_EQ(f.bar().selectedKind(), 1012);
        auto* ribbon = f.bar().part<SymbolVisualElement>(QStringLiteral("freePowerUpsElement"));
        ASSERT_TRUE(ribbon);
        EXPECT_TRUE(ribbon->isVisible());
        f.bar().onProgressBarClick();
        f.confirm();
        EXPECT_FALSE(ribbon->isVisible());
        // A free use takes nothing from the stock: the count stays at 0 and does not drop below
        // it.
        EXPECT_EQ(f.powerups->instantWinCount(), 0);
    }
}

TEST(PowerupBar, TheUseCarriesTheDaubsOfTheActiveCardsByCardId) {
    PowerupBarFixture f;
    auto cards = f.get<IGameCardsModel>();
    // Five columns of five, with -1 for the free centre. The number 7 that daub() reports is not
    // on the card, so just 9 and 24 can appear in the request.
    const Json numbers =
        Json::parse("[[5,9,13,2,6],[23,27,16,20,24],[41,45,-1,38,42],[59,48,52,56,60],[62,66,70,74,63]]");
    for (const char* id : {"A", "B", "C"}) cards->addCard(CardVO::fromDeal(Json{{"id", id}, {"numbers", numbers}}, 0));
    cards->getCardVoByIndex(0)->getCardNumberByNumber(9)->addDaub(f.driver.clock(), true);
    cards->getCardVoByIndex(0)->getCardNumberByNumber(24)->addDaub(f.driver.clock(), false);
    // A card out of play after a bad call is left out of the request, while B, active without
    // daubs, is sent with an empty object.
    cards->getCardVoByIndex(2)->setState(CardVO::BAD_CALL_STATE);
    f.gameRoom->setRoundId(QStringLiteral("r7"));
    f.daub(true, 3);
    f.bar().onProgressBarClick();
    ASSERT_EQ(f.useCalls().size(), 1u);
    const Json params = f.useCalls()[0].params;
    EXPECT_EQ(params[0], "r7");
    // The request carries seconds and the clock counts milliseconds. Nothing advances the clock
    // between the daubs and the tap, so one value fits both numbers.
    const qint64 now = f.driver.clock().now() / 1000;
    EXPECT_EQ(params[2], (Json{{"A", {{"9", now}, {"24", now}}}, {"B", Json::object()}}));
}

// The look of the timeline at its named frames.
// The bar names the power-up it offers in the player's language, the two that call balls and charge
// the room among them, and names it again on a change of language, its clip still at that power-up.
TEST(PowerupBar, TheOfferedPowerUpIsNamedInThePlayersLanguage) {
    struct Case {
        const char* locale;
        const char* nextBalls;
        const char* superCharged;
    };
    const Case cases[] = {
        {"en_US", "Next Balls", "Super Charged"},  {"fr_FR", "Boules suivantes", "Super chargé"},
        {"ru_RU", "Следующие шары", "Суперзаряд"}, {"pt_BR", "Próximas bolas", "Supercarga"},
        {"es_ES", "Próximas bolas", "Supercarga"},
    };
    // Each named frame lies 7 after the previous one, starting with 1010 at 48: 1017 is at 48 + 7
    // * 7 = 97 and 1018 at 104.
    for (const auto& [kind, frame] : {std::pair{1017, 97}, std::pair{1018, 104}}) {
        PowerupBarFixture f;
        f.own({{std::to_string(kind), 2}});
        f.daub(true, 3);
        ASSERT_EQ(f.bar().displayKind(), kind);
        for (const Case& each : cases) {
            // Switched while the bar is already charged, so the same offer has to be renamed in
            // place without another daub.
            f.driver.useLocale(QString::fromLatin1(each.locale));
            const QString name = QString::fromUtf8(kind == 1017 ? each.nextBalls : each.superCharged);
            EXPECT_EQ(f.bar().displayPowerUpName(), name) << each.locale;
            QQuickItem* label = f.bar().part(QStringLiteral("chooseLabel"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->property("text").toString(), name) << each.locale;
            // Frames are found by the translated name, so the clip's labels must change language
            // together with the bar, or the lookup would miss.
            EXPECT_EQ(f.clip()->frameOf(name), frame) << each.locale;
            EXPECT_EQ(f.frame(), frame) << each.locale;
        }
        EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
    }
}

// lookAt() is static and needs no clip or clock. The rows cover the four stretches of the
// timeline: charging up to 47, named power-ups from 48 to 104, the buy-more frame 111, and the
// cooldown that drains from 118 to 582.
TEST(PowerupProgressClip, TheLookIsAFunctionOfTheFrame) {
    struct Row {
        int frame;
        double fill;
        int readyKind;
        bool ready, cooling;
    };
    const Row rows[] = {
        {1, 0.0, -1, false, false},      {10, 1.0 / 3, -1, false, false}, {15, 0.5, -1, false, false},
        {22, 2.0 / 3, -1, false, false}, {47, 1.0, -1, false, false},     {48, 1.0, 1010, true, false},
        {55, 1.0, 1011, true, false},    {104, 1.0, 1018, true, false},   {111, 0.0, -1, true, false},
        {118, 1.0, -1, false, true},     {350, 0.5, -1, false, true},     {582, 0.0, -1, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.frame);
        const auto look = PowerupProgressClip::lookAt(row.frame);
        EXPECT_NEAR(look.fill, row.fill, 1e-9);
        EXPECT_EQ(look.readyKind, row.readyKind);
        EXPECT_EQ(look.ready, row.ready);
        EXPECT_EQ(look.cooling, row.cooling);
    }
    // The shine runs between stops and rests where the clip stops.
    EXPECT_NEAR(PowerupProgressClip::lookAt(10).flash, 0.0, 1e-9);
    // Frame 5 lies about midway between the stops at 1 and 10, where the shine is strong.
    EXPECT_GT(PowerupProgressClip::lookAt(5).flash, 0.5);
}

}  // namespace
