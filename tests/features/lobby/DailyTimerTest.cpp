// The daily token timer of the bar and its claim: the countdown texts, the claim at zero, and the
// claim held while the player's cards are in play.

#include "BarFixture.h"
#include "core/contracts/ISessionModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/PopupQueueEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/StartupEvent.h"
#include "core/records/SessionDTO.h"
#include "features/lobby/commands/DailyTimerFinishedCommand.h"
#include "features/lobby/views/DailyTimerComponent.h"
#include "net/commands/ClaimDailyRewardsCommand.h"
#include "support/Finger.h"
#include "support/GameRoomFake.h"
#include "support/Languages.h"
#include "ui/labels/PaintedLabel.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

struct Timed {
    explicit Timed(Driver& driver) : driver(driver) {
        auto& injector = driver.app().context().injector();
        session = injector.get<ISessionModel>();
        room = std::make_shared<GameRoomFake>();
        injector.mapValue<IGameRoomModel>(room);
        // The claim itself is the server layer's; here it is only counted.
        driver.app().context().commandMap().unmap<ClaimDailyRewardsCommand>(ServiceEvent::DAILY_TIMER_CLAIM_REWARDS);
        placeBar(driver);
        timer = NavigationComponent::instance()->part<DailyTimerComponent>(QStringLiteral("dailyTimerComponent"));
        Bus& bus = driver.app().context().bus();
        hooks.push_back(bus.on(ServiceEvent::DAILY_TIMER_CLAIM_REWARDS, [this](const EventPtr&) { ++claims; }));
        hooks.push_back(bus.on(BGameEvent::DAILY_TIMER_FINISHED, [this](const EventPtr&) { ++finished; }));
    }
    void announce(qint32 seconds, qint32 amount) {
        if (!session->session()) session->setSession(makeDTO<SessionDTO>(Json::object()));
        session->setSecondsTillDailyBonus(seconds);
        session->setDailyBonusAmount(amount);
        session->dispatchModelUpdated();
    }
    void roomAnnounces() {
        driver.app().context().bus().dispatchNew<ModelUpdateEvent>(ModelUpdateEvent::GAME_ROOM_MODEL);
    }
    Driver& driver;
    std::shared_ptr<ISessionModel> session;
    std::shared_ptr<GameRoomFake> room;
    DailyTimerComponent* timer = nullptr;
    int claims = 0;
    int finished = 0;
    std::vector<Subscription> hooks;
};

TEST(DailyTimer, CountsDownAndClaimsOnceAtZero) {
    Driver driver;
    driver.start();
    Timed timed(driver);
    ASSERT_NE(timed.timer, nullptr);
    timed.announce(3600, 25);
    EXPECT_EQ(timed.timer->dailyBonusAmountText(), QStringLiteral("+25"));
    EXPECT_TRUE(timed.timer->timeLeftText().isEmpty());
    driver.advance(1000);
    EXPECT_EQ(timed.timer->timeLeftText(), QStringLiteral("in 00h 59m "));
    // The same values again change nothing; other seconds start over.
    timed.announce(3600, 25);
    driver.advance(1000);
    EXPECT_EQ(timed.timer->timeLeftText(), QStringLiteral("in 00h 59m "));
    timed.announce(75, 25);
    driver.advance(1000);
    EXPECT_EQ(timed.timer->timeLeftText(), QStringLiteral("in 00h 01m "));
    driver.advance(14000);
    EXPECT_EQ(timed.timer->timeLeftText(), QStringLiteral("in 59s"));
    driver.advance(70000);
    EXPECT_EQ(timed.timer->timeLeftText(), QStringLiteral("in 00s"));
    EXPECT_EQ(timed.finished, 1);
    EXPECT_EQ(timed.claims, 1);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// The time left reads in the player's language, and a stopped countdown follows a change too.
TEST(DailyTimer, TheTimeLeftIsInThePlayersLanguage) {
    Driver driver;
    driver.start();
    Timed timed(driver);
    driver.useLocale(QStringLiteral("ru_RU"));
    timed.announce(86400, 25);
    driver.advance(1000);
    EXPECT_EQ(timed.timer->timeLeftText(), QStringLiteral("через 23\u00a0ч\u00a059\u00a0мин "));
    driver.useLocale(QStringLiteral("fr_FR"));
    EXPECT_EQ(timed.timer->timeLeftText(), QStringLiteral("dans 23\u00a0h\u00a059\u00a0min "));
    timed.announce(3, 25);
    driver.advance(1000);
    EXPECT_EQ(timed.timer->timeLeftText(), QStringLiteral("dans 01\u00a0s"));
    driver.advance(2000);
    EXPECT_FALSE(timed.timer->counting());
    driver.useLocale(QStringLiteral("pt_BR"));
    EXPECT_EQ(timed.timer->timeLeftText(), QStringLiteral("em 00s"));
    driver.useLocale(QStringLiteral("es_ES"));
    EXPECT_EQ(timed.timer->timeLeftText(), QStringLiteral("en 00\u00a0s"));
}

// The bonus never shows alone: the timer appears with its first time left, "+25" beside "in 00h 59m",
// and not as a bare "+25" (or "+0" before the login's amount) the second before it.
TEST(DailyTimer, TheBonusShowsOnlyTogetherWithItsTimeLeft) {
    for (FormFactor layout : {FormFactor::Phone, FormFactor::Tablet}) {
        Driver driver(layout);
        driver.start();
        Timed timed(driver);
        ASSERT_NE(timed.timer, nullptr);
        ASSERT_NE(timed.timer->skin(), nullptr);
        const auto shown = [&] { return timed.timer->skin()->isVisible(); };
        EXPECT_FALSE(shown()) << "before any login";
        timed.announce(3600, 25);
        driver.advance(500);
        EXPECT_FALSE(shown()) << "\"" << timed.timer->dailyBonusAmountText().toStdString() << "\" alone";
        driver.advance(600);
        EXPECT_TRUE(shown()) << timed.timer->timeLeftText().toStdString();
    }
}

// On the phone the time left reads at 12 px or more in every language, hours and minutes whole.
TEST(DailyTimer, ThePhonesTimeLeftReadsWholeInEachLanguage) {
    Driver driver(FormFactor::Phone);
    driver.start();
    Timed timed(driver);
    timed.announce(5 * 3600 + 23 * 60 + 30, 25);
    driver.advance(1000);
    expectReadableAndPressableInLanguages(
        driver, [&] { return static_cast<const QQuickItem*>(timed.timer); }, "the daily timer");
}

// On the tablet the time left reads on one line in every language, as English does, and no smaller
// than the bonus beside it or the boosts' caption after it; the free tokens' word, when its button
// shows, is no smaller than the boosts' either.
TEST(DailyTimer, TheTabletsTimeLeftReadsOnOneLineAsLargeAsItsNeighbours) {
    Driver driver;
    driver.start();
    Timed timed(driver);
    timed.announce(5 * 3600 + 23 * 60 + 30, 25);
    driver.advance(1000);
    const auto labelIn = [](QQuickItem* root, const QString& name) -> PaintedLabel* {
        const std::function<PaintedLabel*(QQuickItem*)> walk = [&](QQuickItem* item) -> PaintedLabel* {
            if (item->objectName() == name) return qobject_cast<PaintedLabel*>(item);
            for (QQuickItem* child : item->childItems())
                if (PaintedLabel* hit = walk(child)) return hit;
            return nullptr;
        };
        return root ? walk(root) : nullptr;
    };
    auto* freeTokens = NavigationComponent::instance()->part<QQuickItem>(QStringLiteral("freeTokensGroup"));
    ASSERT_NE(freeTokens, nullptr);
    freeTokens->setVisible(true);
    for (const QString& locale : gameLocales()) {
        driver.switchLanguage(locale, QStringLiteral("the daily timer in ") + locale);
        PaintedLabel* time = labelIn(timed.timer, QStringLiteral("timeDisplayLabel"));
        PaintedLabel* bonus = labelIn(timed.timer, QStringLiteral("bonusAmountLabel"));
        PaintedLabel* boosts = labelIn(driver.find(QStringLiteral("boostsCurrencyButton")), QStringLiteral("label"));
        ASSERT_TRUE(time && bonus && boosts) << locale.toStdString();
        const std::string where = locale.toStdString() + ": \"" + time->shownText().toStdString() + "\"";
        EXPECT_FALSE(time->shownText().trimmed().contains(u'\n')) << where;
        EXPECT_GE(shownPixelSize(time), std::min(shownPixelSize(bonus), shownPixelSize(boosts)) - 0.5)
            << where << " at " << shownPixelSize(time) << " beside " << shownPixelSize(bonus) << " and "
            << shownPixelSize(boosts);
        PaintedLabel* free = labelIn(freeTokens, QStringLiteral("freeTokensLabel"));
        ASSERT_TRUE(free);
        EXPECT_GE(shownPixelSize(free), shownPixelSize(boosts) - 1.5)
            << locale.toStdString() << ": \"" << free->text().toStdString() << "\" at " << shownPixelSize(free)
            << " beside " << shownPixelSize(boosts);
    }
}

// The phone's free-tokens pill at the end of the bar: what it holds (the play sign, the token and
// the word) stands clear of its rounded ends, the pill inside the screen, in every language.
TEST(DailyTimer, OnThePhoneTheFreeTokensPillHoldsItsPartsInsideItself) {
    Driver driver(FormFactor::Phone);
    driver.start();
    Timed timed(driver);
    timed.announce(5 * 3600, 25);
    driver.advance(1000);
    auto* group = NavigationComponent::instance()->part<QQuickItem>(QStringLiteral("freeTokensGroup"));
    ASSERT_NE(group, nullptr);
    group->setVisible(true);
    QQuickItem* button = driver.find(QStringLiteral("freeTokensButton"));
    ASSERT_NE(button, nullptr);
    for (const QString& locale : gameLocales()) {
        driver.switchLanguage(locale, QStringLiteral("the free tokens in ") + locale);
        const QRectF pill = onScreen(button);
        EXPECT_LE(pill.right(), driver.window()->width() - 4) << locale.toStdString();
        // Clear of the last few pixels of its rounded ends, where the pill narrows.
        const QRectF inside = pill.adjusted(pill.height() / 5, 0, -pill.height() / 5, 0);
        // The pill's own picture fills it; the row on it holds what is measured.
        PaintedLabel* word = nullptr;
        for (QQuickItem* row : button->childItems()) {
            if (!QByteArray(row->metaObject()->className()).startsWith("QQuickRow")) continue;
            for (QQuickItem* part : row->childItems()) {
                if (!part->isVisible()) continue;
                auto* label = qobject_cast<PaintedLabel*>(part);
                if (label) word = label;
                const QRectF drawn = label ? inkOf(label) : onScreen(part);
                EXPECT_TRUE(inside.contains(drawn))
                    << locale.toStdString() << ": " << part->metaObject()->className() << " from " << drawn.left()
                    << " to " << drawn.right() << ", the pill's inside " << inside.left() << " to " << inside.right();
            }
        }
        ASSERT_NE(word, nullptr);
        EXPECT_GE(shownPixelSize(word), 11.99) << locale.toStdString() << ": \"" << word->text().toStdString() << "\"";
    }
}

TEST(DailyTimer, APlayerRateOfOtherTokensChangesTheAmountOnly) {
    Driver driver;
    driver.start();
    Timed timed(driver);
    timed.announce(100, 25);
    driver.advance(1000);
    auto profile = driver.app().context().injector().get<IProfileModel>();
    profile->setDailyTokenBonusRate(30);
    profile->dispatchModelUpdated();
    EXPECT_EQ(timed.timer->dailyBonusAmountText(), QStringLiteral("+30"));
    EXPECT_EQ(timed.session->dailyBonusAmount(), 30);
    EXPECT_TRUE(timed.timer->counting());
    // A logout stops the count; the next login starts a new one.
    driver.app().context().bus().dispatchNew<Event>(StartupEvent::LOGOUT_AND_RESET);
    EXPECT_FALSE(timed.timer->counting());
    timed.announce(10, 30);
    EXPECT_TRUE(timed.timer->counting());
}

// The round with the player's cards ends and the player stays: the claim waits for the result
// popups and five seconds, and is made once.
TEST(DailyTimer, AClaimHeldDuringARoundIsMadeAfterThatRound) {
    Driver driver;
    driver.start();
    Timed timed(driver);
    timed.room->inRoom = true;
    timed.room->cards = 4;
    timed.room->running = true;
    timed.announce(1, 25);
    driver.advance(1000);
    EXPECT_EQ(timed.finished, 1);
    EXPECT_EQ(timed.claims, 0);
    EXPECT_EQ(DailyTimerFinishedCommand::gcHold() != nullptr, true);
    driver.advance(60000);
    EXPECT_EQ(timed.claims, 0);
    // The round ends: its result request goes out before the room model shows the cards done.
    driver.app().context().bus().dispatchNew<ServiceEvent>(
        ServiceEvent::EVALUATE_RESULTS, std::any(), [](const Json&) {}, [](const ServiceFault&) { return QString(); });
    timed.room->cards = 0;
    timed.room->running = false;
    timed.roomAnnounces();
    driver.advance(4900);
    EXPECT_EQ(timed.claims, 0);
    driver.advance(200);
    EXPECT_EQ(timed.claims, 1);
    EXPECT_EQ(DailyTimerFinishedCommand::gcHold(), nullptr);
    driver.advance(60000);
    EXPECT_EQ(timed.claims, 1);
}

TEST(DailyTimer, AClaimHeldInARoomIsMadeOnLeavingAndDroppedAtLogout) {
    Driver driver;
    driver.start();
    Timed timed(driver);
    timed.room->inRoom = true;
    timed.room->purchase = true;
    timed.announce(1, 25);
    driver.advance(1000);
    EXPECT_EQ(timed.claims, 0);
    timed.room->inRoom = false;
    timed.room->purchase = false;
    timed.roomAnnounces();
    EXPECT_EQ(timed.claims, 1);

    // Held again, then the player logs out: the next session's room changes claim nothing.
    timed.room->inRoom = true;
    timed.room->purchase = true;
    driver.app().context().bus().dispatchNew<BGameEvent>(BGameEvent::DAILY_TIMER_FINISHED);
    driver.app().context().bus().dispatchNew<Event>(StartupEvent::LOGOUT_AND_RESET);
    EXPECT_EQ(DailyTimerFinishedCommand::gcHold(), nullptr);
    timed.room->inRoom = false;
    timed.room->purchase = false;
    timed.roomAnnounces();
    driver.advance(10000);
    EXPECT_EQ(timed.claims, 1);
}

}  // namespace
