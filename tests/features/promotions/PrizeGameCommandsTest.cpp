// The daily prize game against a game server the test answers by hand: a play retried under one
// request id that finally fails gives the spin back, a reply without a usable result counts as a
// failure, a prize the list does not hold shows no winner while the balances still apply, a rebuy
// that fails or is cancelled returns to "reBuy", and so does the application's own with no player
// to buy for; and the popup's wheel with no prizes or more than eight, the back key while a
// purchase is out, and a logout while the winner shows.

#include "support/Driver.h"

#include "core/contracts/IDPGModel.h"
#include "core/contracts/IDPGService.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/DPGEvent.h"
#include "core/events/LogEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "core/events/StartupEvent.h"
#include "core/models/DailyPrizeCollection.h"
#include "core/records/DailyPrizeDTO.h"
#include "features/promotions/models/DPGStates.h"
#include "features/promotions/views/DPGPopupComponent.h"
#include "features/promotions/views/DPGSpinnerComponent.h"

#include <QPointer>
#include <cmath>

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

struct Call {
    RequestId id;
    ResultHandler onResult;
    FaultHandler onFault;
};

class HandServer : public IDPGService {
public:
    void getGame(RequestId, const QString&, ResultHandler, FaultHandler) override {}
    void play(RequestId requestId, const QString&, quint32, ResultHandler onResult, FaultHandler onFault) override {
        plays.push_back({requestId, std::move(onResult), std::move(onFault)});
    }
    void rebuy(const std::shared_ptr<DailyPrizeDTO>&, ResultHandler onResult, FaultHandler onFault) override {
        rebuys.push_back({0, std::move(onResult), std::move(onFault)});
    }
    std::vector<Call> plays, rebuys;
};

Json prizeList(int count = 8) {
    Json prizes = Json::array();
    for (int i = 0; i < count; ++i)
        prizes.push_back({{"id", std::to_string(201 + i)}, {"name", "Prize"}, {"items", {{"coins", 100 * (i + 1)}}}});
    return prizes;
}

class PrizeGameCommands : public ::testing::Test {
protected:
    void SetUp() override {
        driver.start();
        if (handAnswers()) driver.app().context().injector().mapValue<IDPGService>(server);
        dpg = driver.app().context().injector().get<IDPGModel>();
        profile = driver.app().context().injector().get<IProfileModel>();
        load(8);
        logs = bus().on(LogEvent::LOG, [this](const EventPtr& event) {
            if (auto log = std::dynamic_pointer_cast<LogEvent>(event)) remoteLog << log->value;
        });
        received = bus().on(DPGEvent::SPIN_REWARD_RECEIVED, [this](const EventPtr&) { ++answers; });
        dpg->setState(DPGStates::SPINNING);
    }
    void load(int prizes) {
        const Json game{
            {"prizes", prizeList(prizes)}, {"day", 2},
            {"freeGameAllowed", true},     {"subscriptionGameAllowed", false},
            {"paidGameAllowed", false},    {"paidEntryPackage", {{"id", "dpg-paid-spin"}, {"usdPrice", "0.99"}}},
            {"nextGame", {{"in", 3600}}}};
        bus().dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::DPG_GAME_LOADED, game));
    }
    // Opens the popup over the bare stage, as the navigation bar's button would.
    DPGPopupComponent* openPopup() {
        dpg->setState(QString());
        bus().dispatchNew<DPGEvent>(DPGEvent::DISPLAY_POPUP);
        driver.advance(1000);
        for (QQuickItem* item = driver.find(QStringLiteral("spinner")); item; item = item->parentItem())
            if (auto* popup = qobject_cast<DPGPopupComponent*>(item)) return popup;
        return nullptr;
    }
    void tapPart(AbstractSkinnableComponent* view, const char* name) {
        QQuickItem* part = view->part(QString::fromLatin1(name));
        ASSERT_NE(part, nullptr) << name;
        ASSERT_TRUE(part->isVisible()) << name;
        driver.tapAt(part->mapToScene(QPointF(part->width() / 2, part->height() / 2)));
        driver.advance(100);
    }
    void answerPlay(const char* prizeId) {
        ASSERT_FALSE(server->plays.empty());
        server->plays.back().onResult(
            Json{{"_returnCode", 0}, {"result", {{"prize", {{"id", prizeId}}}, {"user", {{"coins", 4321}}}}}});
    }
    // The test answers the game server's calls and the purchase; false keeps the application's services.
    virtual bool handAnswers() const { return true; }
    Bus& bus() { return driver.app().context().bus(); }
    void spin() { bus().dispatchNew<DPGEvent>(DPGEvent::START_SPIN); }

    Driver driver;
    std::shared_ptr<HandServer> server = std::make_shared<HandServer>();
    std::shared_ptr<IDPGModel> dpg;
    std::shared_ptr<IProfileModel> profile;
    Subscription logs, received;
    QStringList remoteLog;
    int answers = 0;
};

TEST_F(PrizeGameCommands, APlayThatFinallyFailsGivesTheSpinBackWhateverTheFailureLooksLike) {
    enum class Failure { Fault, NonZeroCode, NoResult };
    for (Failure failure : {Failure::Fault, Failure::NonZeroCode, Failure::NoResult}) {
        server->plays.clear();
        dpg->setFreeGameAllowed(true);
        dpg->setState(DPGStates::SPINNING);
        spin();
        for (qint64 wait : {500, 750, 1000, 0}) {
            ASSERT_FALSE(server->plays.empty());
            EXPECT_TRUE(profile->isModelUpdateFrozen()) << "frozen while the attempt is out";
            EXPECT_FALSE(dpg->freeGameAllowed()) << "used while the attempt is out";
            const Call& call = server->plays.back();
            if (failure == Failure::Fault)
                call.onFault(ServiceFault{QStringLiteral("error"), QStringLiteral("refused"), 3, {}, false});
            else if (failure == Failure::NonZeroCode)
                call.onResult(Json{{"_returnCode", 7}, {"result", {{"prize", {{"id", "201"}}}}}});
            else
                call.onResult(Json{{"_returnCode", 0}});
            EXPECT_FALSE(profile->isModelUpdateFrozen());
            // The retry is not out before its delay.
            if (wait) {
                const size_t made = server->plays.size();
                driver.advance(wait - 10);
                EXPECT_EQ(server->plays.size(), made);
                driver.advance(10);
            }
        }
        ASSERT_EQ(server->plays.size(), 4u);
        for (const Call& call : server->plays) EXPECT_EQ(call.id, server->plays.front().id);
        EXPECT_EQ(dpg->state(), DPGStates::ERROR) << int(failure);
        EXPECT_TRUE(dpg->freeGameAllowed()) << "the server took no spin";
        EXPECT_EQ(answers, 0);
        EXPECT_TRUE(remoteLog.join('|').contains(QStringLiteral("User will not see DPG spinning.")))
            << remoteLog.join('|').toStdString();
    }
}

TEST_F(PrizeGameCommands, APrizeTheListDoesNotHoldShowsNoWinnerAndTheBalancesStillApply) {
    // An earlier spin's prize must not be celebrated again.
    dpg->setWinningPrize(dpg->prizeCollection()->getItemAt(0));
    spin();
    ASSERT_EQ(server->plays.size(), 1u);
    server->plays[0].onResult(Json{{"_returnCode", 0},
                                   {"result",
                                    {{"prize", {{"id", "999"}}},
                                     {"user", {{"coins", 7770}, {"tokens", 41}, {"keys", 3}}},
                                     {"status", {{"freeGameAllowed", false}, {"paidGameAllowed", false}}}}}});
    EXPECT_EQ(dpg->winningPrize(), nullptr);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(remoteLog.contains(QStringLiteral("DPG Error: winning prize was not found in model")))
        << remoteLog.join('|').toStdString();
    bus().dispatchNew<DPGEvent>(DPGEvent::UPDATE_MODEL_WITH_WINNINGS);
    EXPECT_EQ(profile->coin(), 7770);
    EXPECT_EQ(profile->token(), 41);
    EXPECT_EQ(profile->keys(), 3);

    // A number names the prize whose id holds the same digits.
    dpg->setState(DPGStates::SPINNING);
    spin();
    ASSERT_EQ(server->plays.size(), 2u);
    server->plays[1].onResult(
        Json{{"_returnCode", 0}, {"result", {{"prize", {{"id", 205}}}, {"user", {{"coins", 1}}}}}});
    ASSERT_NE(dpg->winningPrize(), nullptr);
    EXPECT_EQ(dpg->winningPrize()->index, 4);
}

TEST_F(PrizeGameCommands, ARebuyThatFailsOrIsCancelledReturnsToReBuyAndABoughtOneSpins) {
    const std::vector<std::pair<const char*, Json>> outcomes{
        {"fault", Json()},
        {"cancelled", Json{{"status", "iabPurchaseCancelled"}, {"error", {{"code", 1}, {"message", "cancelled"}}}}},
        {"bought", Json{{"status", "iabPurchaseSucceeded"}}},
    };
    for (const auto& [name, outcome] : outcomes) {
        dpg->setPaidGameAllowed(false);
        dpg->setState(DPGStates::RE_BUY);
        bus().dispatchNew<DPGEvent>(DPGEvent::RE_BUY_SPIN);
        EXPECT_EQ(dpg->state(), DPGStates::PURCHASING) << name;
        ASSERT_FALSE(server->rebuys.empty());
        if (outcome.is_null())
            server->rebuys.back().onFault(ServiceFault{});
        else
            server->rebuys.back().onResult(outcome);
        const bool bought = outcome.is_object() && outcome.value("status", "") == "iabPurchaseSucceeded";
        EXPECT_EQ(dpg->state(), bought ? DPGStates::SPINNING : DPGStates::RE_BUY) << name;
        EXPECT_EQ(dpg->paidGameAllowed(), bought) << name;
    }
}

class PaidSpinOfTheApplication : public PrizeGameCommands {
protected:
    bool handAnswers() const override { return false; }
};

// The application's own purchase of a spin with no player logged in: nobody to buy it for, so the
// button gives reBuy back at once, nothing is thrown from the tap, and the popup closes.
TEST_F(PaidSpinOfTheApplication, WithoutAUserIdReturnsToReBuyAndThePopupCloses) {
    profile->setUserId(QString());
    dpg->setFreeGameAllowed(false);
    QPointer<DPGPopupComponent> popup = openPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(dpg->state(), DPGStates::RE_BUY);
    tapPart(popup, "contextButton");
    EXPECT_EQ(dpg->state(), DPGStates::RE_BUY);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
    tapPart(popup, "closeButton");
    driver.advance(500);
    EXPECT_EQ(driver.find(QStringLiteral("spinner")), nullptr);
}

TEST_F(PrizeGameCommands, AWheelWithNoPrizesOrMoreThanEightSpinsAndStopsInsideItsSlices) {
    for (int count : {0, 10}) {
        load(count);
        QPointer<DPGPopupComponent> popup = openPopup();
        ASSERT_NE(popup, nullptr) << count;
        auto* spinner = qobject_cast<DPGSpinnerComponent*>(popup->part(QStringLiteral("spinner")));
        ASSERT_NE(spinner, nullptr);
        EXPECT_EQ(spinner->slices().size(), std::min(count, 8));
        server->plays.clear();
        tapPart(popup, "contextButton");
        EXPECT_EQ(dpg->state(), DPGStates::SPINNING);
        // With ten, the server's prize is the tenth, which no slice shows.
        answerPlay(count ? "210" : "201");
        driver.advance(4000 + 3000 + 2200);
        EXPECT_EQ(dpg->state(), DPGStates::RE_BUY) << count;
        EXPECT_TRUE(std::isfinite(spinner->rotation()));
        EXPECT_EQ(profile->coin(), 4321) << "the balances apply";
        tapPart(popup, "closeButton");
        driver.advance(500);
        EXPECT_EQ(driver.find(QStringLiteral("spinner")), nullptr) << count;
    }
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

TEST_F(PrizeGameCommands, TheBackKeyKeepsAPurchaseAndALogoutStopsTheWheelsTimers) {
    // A purchase under way: the back key (which asks the top popup) is refused as the close button is.
    dpg->setFreeGameAllowed(false);
    QPointer<DPGPopupComponent> popup = openPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(dpg->state(), DPGStates::RE_BUY);
    tapPart(popup, "contextButton");
    ASSERT_EQ(dpg->state(), DPGStates::PURCHASING);
    popup->closeByBackKey();
    driver.advance(100);
    ASSERT_NE(driver.find(QStringLiteral("spinner")), nullptr);
    server->rebuys.back().onResult(Json{{"status", "iabPurchaseCancelled"}});
    EXPECT_EQ(dpg->state(), DPGStates::RE_BUY);
    popup->closeByBackKey();
    driver.advance(500);
    EXPECT_EQ(driver.find(QStringLiteral("spinner")), nullptr) << "the back key closes it once nothing is under way";

    // A logout while the winner shows: nothing is paid into the next player's session, and the
    // popup goes rather than stand spinning with its close button hidden.
    load(8);
    popup = openPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(dpg->state(), DPGStates::ELIGIBLE);
    tapPart(popup, "contextButton");
    answerPlay("203");
    driver.advance(4000 + 3000 + 200);
    EXPECT_EQ(dpg->state(), DPGStates::SPINNING) << "the winner shows for 2 s";
    int winnings = 0;
    auto counted = bus().on(DPGEvent::UPDATE_MODEL_WITH_WINNINGS, [&winnings](const EventPtr&) { ++winnings; });
    bus().dispatchNew<Event>(StartupEvent::LOGOUT_AND_RESET);
    driver.advance(3000);
    EXPECT_EQ(winnings, 0);
    EXPECT_EQ(driver.find(QStringLiteral("spinner")), nullptr);
    EXPECT_EQ(dpg->state(), QString());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

}  // namespace
