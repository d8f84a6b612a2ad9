// The bar's counters: the currency buttons' chain of counts and the boosts indicator's countdowns.

#include "BarFixture.h"
#include "core/contracts/IBoostsModel.h"
#include "features/lobby/views/BoostsCurrencyButton.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Puts a single currency button with its skin on the application's screens, outside the bar. The
// size is set by hand, as no layout does it here, and the short advance lets the skin's parts
// appear before a test reads them.
struct Counter {
    explicit Counter(Driver& driver) : driver(driver) {
        button = makeComponent<CurrencyButton>(driver.app().stage()->screens(), QStringLiteral("CurrencyButtonSkin"));
        button->setSize(QSizeF(150, 40));
        driver.advance(20);
    }
    // Reads the difference from the skin's own text part, so it needs the part to exist and
    // reports what the player would see.
    QString delta() const { return button->part(QStringLiteral("currencyDelta"))->property("text").toString(); }
    Driver& driver;
    CurrencyButton* button;
};

TEST(CurrencyButton, QuickChangesCountOneAfterAnotherAndEqualAmountsShowNothing) {
    Driver driver;
    driver.start();
    Counter counter(driver);
    counter.button->setCurrency(50);
    EXPECT_EQ(counter.delta(), QStringLiteral("+50"));
    // One count takes about a second, so after 1100 ms the first has ended and the button stands
    // at 50.
    driver.advance(1100);
    EXPECT_EQ(counter.button->currencyValue(), 50u);

    // The first amount starts counting at once and the other two wait their turn. Each difference
    // is taken from the amount before it: 50 to 100 is +50, 100 to 150 is +50 and 150 to 90 is
    // -60.
    counter.button->setCurrency(100);
    counter.button->setCurrency(150);
    counter.button->setCurrency(90);
    QStringList deltas{counter.delta()};
    // Halfway through the first count the value must lie strictly between 50 and 100, which shows
    // that it runs up instead of jumping.
    driver.advance(500);
    EXPECT_GT(counter.button->currencyValue(), 50u);
    EXPECT_LT(counter.button->currencyValue(), 100u);
    // The looks come 1050, 2100 and 3150 ms after the amounts were set. The first two find the
    // second and third counts running and note their differences; at the third all counts are over
    // and nothing is added.
    for (quint32 expected : {100u, 150u, 90u}) {
        driver.advance(550);
        if (counter.button->animationIsRunning()) deltas << counter.delta();
        driver.advance(500);
        Q_UNUSED(expected);
    }
    EXPECT_EQ(deltas, (QStringList{QStringLiteral("+50"), QStringLiteral("+50"), QStringLiteral("-60")}));
    EXPECT_EQ(counter.button->currencyValue(), 90u);
    EXPECT_FALSE(counter.button->animationIsRunning());

    // The same amount again: no count.
    counter.button->setCurrency(90);
    EXPECT_FALSE(counter.button->animationIsRunning());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// While the slot machine shows, an amount shows at once, and the counts begun or queued before it
// do not bring an older amount back.
TEST(CurrencyButton, AnAmountSetWhileSuspendedCancelsOlderCounts) {
    Driver driver;
    driver.start();
    Counter counter(driver);
    counter.button->setCurrency(1000);
    counter.button->setCurrency(2000);
    // At 300 ms the count to 1000 is under way and 2000 is still queued, so the amount set next
    // has both kinds of older count to cancel.
    driver.advance(300);
    // The flag is static and so holds for all currency buttons. It is needed only while the amount
    // is set, and it must be cleared again or later counts would not run.
    CurrencyButton::suspendAnimations = true;
    counter.button->setCurrency(700);
    CurrencyButton::suspendAnimations = false;
    EXPECT_EQ(counter.button->currencyValue(), 700u);
    EXPECT_EQ(counter.button->pendingCount(), 0u);
    // Three seconds are longer than both cancelled counts would have taken, so a late write of
    // 1000 or 2000 would show here.
    driver.advance(3000);
    EXPECT_EQ(counter.button->currencyValue(), 700u);
    EXPECT_DOUBLE_EQ(counter.button->part(QStringLiteral("currencyDelta"))->opacity(), 0);
    // The next amount counts from there.
    counter.button->setCurrency(750);
    // The difference is taken from 700, the amount set while suspended: 750 less 700 is +50.
    EXPECT_EQ(counter.delta(), QStringLiteral("+50"));
}

struct Boosts {
    explicit Boosts(Driver& driver) : driver(driver), model(driver.app().context().injector().get<IBoostsModel>()) {}
    // The button is made with new and not by the QML engine, so the two parser calls the engine
    // would make are made here, in the same order. They go through the interface because an item's
    // own overrides may not be public.
    BoostsCurrencyButton* place() {
        auto* button = new BoostsCurrencyButton(driver.app().stage()->screens());
        auto* status = static_cast<QQmlParserStatus*>(button);
        status->classBegin();
        status->componentComplete();
        button->setSize(QSizeF(130, 40));
        driver.advance(20);
        return button;
    }
    void receive(const char* boosts) { model->parseUserBoosts(Json::parse(boosts)); }
    Driver& driver;
    std::shared_ptr<IBoostsModel> model;
};

TEST(BoostsButton, BothBoostsAlternateEveryThirtySecondsEachToItsOwnEnd) {
    Driver driver;
    driver.start();
    Boosts boosts(driver);
    BoostsCurrencyButton* button = boosts.place();
    EXPECT_EQ(button->currentSkinState(), BoostsCurrencyButton::IDLE_STATE);
    // The times are in seconds. 7200 is two hours, and as the first second counts as gone at once
    // the text reads 01h 59m; the rate of 2 chooses the frame daubAlert_2.
    boosts.receive(R"({"2050": {"validFor": 7200, "rate": 2}, "2052": {"validFor": 600}})");
    EXPECT_EQ(button->currentSkinState(), BoostsCurrencyButton::ACTIVE_STATE);
    EXPECT_EQ(button->iconFrame().toString(), QStringLiteral("daubAlert_2"));
    EXPECT_EQ(button->timeLeftText(), QStringLiteral("01h 59m"));
    driver.advance(30000);
    EXPECT_EQ(button->iconFrame().toString(), QStringLiteral("autoBingo"));
    // The hidden boost has been running as well: 600 less 30 is 570, and one second under that is
    // 09m 29s.
    EXPECT_EQ(button->timeLeftText(), QStringLiteral("09m 29s"));
    driver.advance(30000);
    EXPECT_EQ(button->iconFrame().toString(), QStringLiteral("daubAlert_2"));
    EXPECT_EQ(button->timeLeftText(), QStringLiteral("01h 58m"));
    // Both end: idle, and no switch is left pending.
    boosts.receive("{}");
    EXPECT_EQ(button->currentSkinState(), BoostsCurrencyButton::IDLE_STATE);
    // The frame is kept and compared after 60 seconds, time enough for two switches if the
    // alternation were still running.
    const QString frame = button->iconFrame().toString();
    driver.advance(60000);
    EXPECT_EQ(button->iconFrame().toString(), frame);
    EXPECT_EQ(button->currentSkinState(), BoostsCurrencyButton::IDLE_STATE);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// A button made after the boosts were received (the profile's account tab) counts from the
// moment of receipt, as the bar's own button does.
TEST(BoostsButton, ABoostCountsDownFromWhenTheModelReceivedIt) {
    Driver driver;
    driver.start();
    Boosts boosts(driver);
    boosts.receive(R"({"2052": {"validFor": 3600}})");
    BoostsCurrencyButton* early = boosts.place();
    EXPECT_EQ(early->iconFrame().toString(), QStringLiteral("autoBingo"));
    EXPECT_EQ(early->timeLeftText(), QStringLiteral("59m 59s"));
    // The 20 ms taken off were already spent in the first place() call.
    driver.advance(600000 - 20);  // ten minutes after the receipt
    BoostsCurrencyButton* late = boosts.place();
    EXPECT_EQ(late->timeLeftText(), early->timeLeftText());
    // 3600 less 600 seconds leaves 50 minutes, shown one second under. A button that counted from
    // its own making would read 59m 59s.
    EXPECT_EQ(late->timeLeftText(), QStringLiteral("49m 59s"));
    // Past its end a boost shows 00s and stops.
    driver.advance(3600000);
    EXPECT_EQ(late->timeLeftText(), QStringLiteral("00s"));
}

}  // namespace
