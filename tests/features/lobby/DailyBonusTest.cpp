// The daily bonus: the model's countdown, and the popup on the running application with its
// picture on both layouts.

#include "BarFixture.h"
#include "core/events/DailyBonusEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/DailyBonusDTO.h"
#include "features/lobby/models/DailyBonusModel.h"
#include "features/lobby/views/DailyBonusPopup.h"
#include "ui/popups/PopupLayer.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

std::shared_ptr<DailyBonusDTO> bonus(const Json& source) { return makeDTO<DailyBonusDTO>(source); }

Json paidBonus() {
    return Json::parse(R"({"in": 0, "amounts": {"base": {"tokens": 100, "coins": 1500},
        "email": {"tokens": 50, "coins": 500}, "collection": {"tokens": 25}, "slots": {"coins": 2000},
        "platinumSubscription": {"tokens": 0, "powerUps": 0, "keys": 0}}})");
}

struct Announcements {
    explicit Announcements(Bus& bus, std::shared_ptr<DailyBonusModel> model) : model(std::move(model)) {
        hook = bus.on(ModelUpdateEvent::DAILY_BONUS_MODEL, [this](const EventPtr&) {
            seen.push_back({this->model->timeLeft(), this->model->isReady()});
        });
    }
    std::shared_ptr<DailyBonusModel> model;
    std::vector<std::pair<QString, bool>> seen;
    Subscription hook;
};

TEST(DailyBonusModel, CountsDownOnceASecondToReady) {
    Driver driver;
    driver.start();
    auto model = std::static_pointer_cast<DailyBonusModel>(driver.app().context().injector().get<IDailyBonusModel>());
    Announcements heard(driver.app().context().bus(), model);

    model->parseDTO(bonus(Json::parse(R"({"in": 3, "amounts": {"base": {"tokens": 20, "coins": 700}}})")));
    // The first tick at once, then the parse itself.
    ASSERT_EQ(heard.seen.size(), 2u);
    EXPECT_EQ(heard.seen[0].first, QStringLiteral("Thu Jan 1 00:00:02 1970 UTC"));
    EXPECT_FALSE(model->isReady());
    EXPECT_EQ(model->coinsBasePart(), 700);
    driver.advance(1000);
    EXPECT_EQ(model->timeLeft(), QStringLiteral("Thu Jan 1 00:00:01 1970 UTC"));
    driver.advance(1000);
    EXPECT_TRUE(model->isReady());
    EXPECT_EQ(model->timeLeft(), QStringLiteral("Thu Jan 1 00:00:00 1970 UTC"));
    const auto count = heard.seen.size();
    driver.advance(5000);
    EXPECT_EQ(heard.seen.size(), count);

    // A ready record starts nothing and announces once; a new countdown replaces a running one.
    model->parseDTO(bonus(Json::parse(R"({"in": 100})")));
    model->parseDTO(bonus(Json::parse(R"({"in": 10})")));
    EXPECT_EQ(model->timeLeft(), QStringLiteral("Thu Jan 1 00:00:09 1970 UTC"));
    heard.seen.clear();
    model->parseDTO(bonus(paidBonus()));
    EXPECT_TRUE(model->isReady());
    EXPECT_EQ(heard.seen.size(), 1u);
    driver.advance(3000);
    EXPECT_EQ(model->timeLeft(), QStringLiteral("Thu Jan 1 00:00:06 1970 UTC"));
}

TEST(DailyBonusModel, DateTextReadsTheTimeLeftUnderADay) {
    EXPECT_EQ(DailyBonusModel::dateText(5 * 3600 + 23 * 60 + 10), QStringLiteral("Thu Jan 1 05:23:10 1970 UTC"));
    EXPECT_EQ(DailyBonusModel::dateText(86400 * 3 + 61), QStringLiteral("Sun Jan 4 00:01:01 1970 UTC"));
}

DailyBonusPopup* openPopup(Driver& driver, const Json& record, bool subscriber) {
    driver.app().context().bus().dispatchNew<DailyBonusEvent>(DailyBonusEvent::DISPLAY_POPUP,
                                                              DailyBonusEvent::PopupData{bonus(record), subscriber});
    driver.advance(300);
    QQuickItem* button = driver.find(QStringLiteral("collectButton"));
    if (!button) return nullptr;
    for (QQuickItem* item = button; item; item = item->parentItem())
        if (auto* popup = qobject_cast<DailyBonusPopup*>(item)) return popup;
    return nullptr;
}

class ShotsDailyBonus : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsDailyBonus, PaidBonus) {
    Driver driver(GetParam());
    driver.start();
    placeBar(driver);
    fillProfile(driver, 12450, 86, 5);
    driver.advance(1500);
    int profileRequests = 0;
    auto hook = driver.app().context().bus().on(ServiceEvent::GET_PROFILE, [&](const EventPtr&) { ++profileRequests; });
    DailyBonusPopup* popup = openPopup(driver, paidBonus(), false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->totalTokens(), 175);
    EXPECT_EQ(popup->slotsCoins(), 2000);
    // A guest sees the plain look, with no club offer.
    EXPECT_EQ(popup->currentSkinState(), DailyBonusPopup::NORMAL);
    EXPECT_EQ(driver.find(QStringLiteral("joinButton")), nullptr);
    driver.shot(QStringLiteral("daily-bonus"));

    driver.tap(QStringLiteral("collectButton"));
    driver.advance(50);
    EXPECT_EQ(profileRequests, 1);
    EXPECT_EQ(driver.find(QStringLiteral("collectButton")), nullptr);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsDailyBonus, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

TEST(DailyBonusPopup, ARecordWithoutBonusShowsNothingButTakesTheSubscriberFlag) {
    auto* popup = new DailyBonusPopup();
    popup->setData(DailyBonusEvent::PopupData{nullptr, true});
    EXPECT_EQ(popup->totalTokens(), 0);
    EXPECT_EQ(popup->basePart(), 0);
    EXPECT_TRUE(popup->isPlatinumSubscriber());
    delete popup;
}

TEST(DailyBonusPopup, TheJoinButtonOnlyCloses) {
    Driver driver;
    driver.start();
    QStringList seen;
    Bus& bus = driver.app().context().bus();
    auto joined = bus.on(QStringLiteral("BillboardEvent::purchaseSubscription"),
                         [&](const EventPtr& event) { seen << event->type(); });
    auto profile = bus.on(ServiceEvent::GET_PROFILE, [&](const EventPtr& event) { seen << event->type(); });
    DailyBonusPopup* popup = openPopup(driver, paidBonus(), true);
    ASSERT_NE(popup, nullptr);
    popup->joinPlatinumClubClick();
    driver.advance(50);
    EXPECT_TRUE(seen.contains(QStringLiteral("BillboardEvent::purchaseSubscription")));
    EXPECT_EQ(seen.count(ServiceEvent::GET_PROFILE), 1);
    EXPECT_EQ(driver.find(QStringLiteral("collectButton")), nullptr);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

}  // namespace
