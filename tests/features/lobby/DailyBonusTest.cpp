// The daily bonus: the model's countdown, and the popup on the running application with its
// picture on both layouts.

#include "BarFixture.h"
#include "core/contracts/IAchievementModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/DailyBonusEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/DailyBonusDTO.h"
#include "features/lobby/models/DailyBonusModel.h"
#include "features/lobby/views/DailyBonusPopup.h"
#include "features/lobby/views/DailyBonusViews.h"
#include "net/commands/ClaimDailyRewardsCommand.h"
#include "support/Finger.h"
#include "support/Languages.h"
#include "ui/popups/PopupLayer.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Makes the record from JSON the way the tests write it, so each test states only the fields it
// needs.
std::shared_ptr<DailyBonusDTO> bonus(const Json& source) { return makeDTO<DailyBonusDTO>(source); }

// A bonus that is ready now, since "in" is 0. The token parts 100, 50, 25 and 0 add up to the 175
// the popup shows. The collection part has no coins and the slots part no tokens, so the popup
// must also cope with absent amounts.
Json paidBonus() {
    return Json::parse(R"({"in": 0, "amounts": {"base": {"tokens": 100, "coins": 1500},
        "email": {"tokens": 50, "coins": 500}, "collection": {"tokens": 25}, "slots": {"coins": 2000},
        "platinumSubscription": {"tokens": 0, "powerUps": 0, "keys": 0}}})");
}

// Reads the model at the moment of each announcement, so the list shows what a listener would have
// seen then and not the state afterwards. The handler needs this->model because the constructor's
// parameter of the same name has been moved from.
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
    // The injector hands out the interface, while the test needs the class behind it. The static
    // cast is not checked at run time, so the mapping must really hold a DailyBonusModel.
    auto model = std::static_pointer_cast<DailyBonusModel>(driver.app().context().injector().get<IDailyBonusModel>());
    Announcements heard(driver.app().context().bus(), model);

    model->parseDTO(bonus(Json::parse(R"({"in": 3, "amounts": {"base": {"tokens": 20, "coins": 700}}})")));
    // The first tick at once, then the parse itself.
    ASSERT_EQ(heard.seen.size(), 2u);
    // Three seconds were given, but the first tick is taken during the parse, so the first
    // announcement already reads 2.
    EXPECT_EQ(heard.seen[0].first, QStringLiteral("Thu Jan 1 00:00:02 1970 UTC"));
    EXPECT_FALSE(model->isReady());
    EXPECT_EQ(model->coinsBasePart(), 700);
    driver.advance(1000);
    EXPECT_EQ(model->timeLeft(), QStringLiteral("Thu Jan 1 00:00:01 1970 UTC"));
    driver.advance(1000);
    EXPECT_TRUE(model->isReady());
    EXPECT_EQ(model->timeLeft(), QStringLiteral("Thu Jan 1 00:00:00 1970 UTC"));
    // Once ready, the countdown must have stopped: five more seconds may not add a single
    // announcement.
    const auto count = heard.seen.size();
    driver.advance(5000);
    EXPECT_EQ(heard.seen.size(), count);

    // A ready record starts nothing and announces once; a new countdown replaces a running one.
    model->parseDTO(bonus(Json::parse(R"({"in": 100})")));
    model->parseDTO(bonus(Json::parse(R"({"in": 10})")));
    // 10 less the immediate tick is 9. The countdown from 100 was started just before and must
    // leave no trace in the time left.
    EXPECT_EQ(model->timeLeft(), QStringLiteral("Thu Jan 1 00:00:09 1970 UTC"));
    heard.seen.clear();
    model->parseDTO(bonus(paidBonus()));
    EXPECT_TRUE(model->isReady());
    // The list was emptied before this record, so the one entry is the parse's own announcement; a
    // ready record has no first tick to announce.
    EXPECT_EQ(heard.seen.size(), 1u);
    driver.advance(3000);
    // A ready record leaves the countdown from 10 going: it stood at 9, and three more ticks bring
    // it to 6.
    EXPECT_EQ(model->timeLeft(), QStringLiteral("Thu Jan 1 00:00:06 1970 UTC"));
}

TEST(DailyBonusModel, DateTextReadsTheTimeLeftUnderADay) {
    // The seconds are read as a moment after the start of 1970 in UTC, so the clock part of the
    // text is the time left: 19390 seconds give 05:23:10.
    EXPECT_EQ(DailyBonusModel::dateText(5 * 3600 + 23 * 60 + 10), QStringLiteral("Thu Jan 1 05:23:10 1970 UTC"));
    // Whole days move the date and not the clock: three days and 61 seconds read as Jan 4,
    // 00:01:01.
    EXPECT_EQ(DailyBonusModel::dateText(86400 * 3 + 61), QStringLiteral("Sun Jan 4 00:01:01 1970 UTC"));
}

// Opens the popup through the event the application itself listens to, then finds it from the
// collect button by climbing the parents. It returns null when there is no button or no popup
// above it, so callers assert the result before using it.
DailyBonusPopup* openPopup(Driver& driver, const Json& record, bool subscriber) {
    driver.app().context().bus().dispatchNew<DailyBonusEvent>(DailyBonusEvent::DISPLAY_POPUP,
                                                              DailyBonusEvent::PopupData{bonus(record), subscriber});
    // The wait covers the opening and also the change to the subscriber's look, which comes 0.2 s
    // after the skin.
    driver.advance(300);
    QQuickItem* button = driver.find(QStringLiteral("collectButton"));
    if (!button) return nullptr;
    for (QQuickItem* item = button; item; item = item->parentItem())
        if (auto* popup = qobject_cast<DailyBonusPopup*>(item)) return popup;
    return nullptr;
}

// A player with a profile in the lobby, the bar placed.
void startWithProfile(Driver& driver) {
    // The order matters: the bar appears only some frames after the start, and the amounts are
    // filled in once it is there. The last wait is longer than one count of a currency button, so
    // the pictures show the final amounts.
    driver.start();
    placeBar(driver);
    fillProfile(driver, 12450, 86, 5);
    driver.advance(1500);
}

// Runs each of its tests once per form factor, as the popup has a layout for the phone and one for
// the tablet.
class ShotsDailyBonus : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsDailyBonus, PaidBonus) {
    Driver driver(GetParam());
    startWithProfile(driver);
    int profileRequests = 0;
    // Subscribed after the start, so the profile requests of the login are not counted and the one
    // expected below can come only from the collect button.
    auto hook = driver.app().context().bus().on(ServiceEvent::GET_PROFILE, [&](const EventPtr&) { ++profileRequests; });
    DailyBonusPopup* popup = openPopup(driver, paidBonus(), false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->totalTokens(), 175);
    EXPECT_EQ(popup->slotsCoins(), 2000);
    // A guest sees the plain look, with no club offer.
    EXPECT_EQ(popup->currentSkinState(), DailyBonusPopup::NORMAL);
    EXPECT_EQ(driver.find(QStringLiteral("joinButton")), nullptr);
    driver.shotInLanguages(QStringLiteral("daily-bonus"));

    driver.tap(QStringLiteral("collectButton"));
    driver.advance(50);
    EXPECT_EQ(profileRequests, 1);
    // The button can no longer be found, which is how these tests tell that the popup has closed.
    EXPECT_EQ(driver.find(QStringLiteral("collectButton")), nullptr);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// Every row's caption reads at the rows' one size in every language: a long name for a part of
// the bonus is said shorter or takes two lines, rather than shrinking below the others.
TEST_P(ShotsDailyBonus, EveryRowsCaptionReadsAtTheRowsSize) {
    Driver driver(GetParam());
    startWithProfile(driver);
    DailyBonusPopup* popup = openPopup(driver, paidBonus(), false);
    ASSERT_NE(popup, nullptr);
    // One popup stays open through all the languages, so this also covers a change of language
    // while it shows; the short advance lets the texts be laid out again before they are measured.
    for (const QString& locale : gameLocales()) {
        driver.useLocale(locale);
        driver.advance(100);
        std::vector<const QQuickItem*> captions;
        // A std::function, because the walk calls itself for the children. An invisible item ends
        // its branch, so captions of hidden rows are not measured.
        std::function<void(const QQuickItem*)> walk = [&](const QQuickItem* item) {
            if (!item->isVisible()) return;
            if (item->objectName() == QStringLiteral("rowCaption")) captions.push_back(item);
            for (const QQuickItem* child : item->childItems()) walk(child);
        };
        walk(popup);
        // Without this check a walk that found no captions would pass, since there would be
        // nothing to compare.
        ASSERT_GE(captions.size(), 4u) << locale.toStdString();
        // The largest caption is the measure for the others, with half a pixel allowed for
        // rounding: beside one of 20 px, 19.5 passes and 19.4 fails.
        double largest = 0;
        for (const QQuickItem* caption : captions) largest = std::max(largest, shownPixelSize(caption));
        for (const QQuickItem* caption : captions)
            EXPECT_GE(shownPixelSize(caption), largest - 0.5)
                << locale.toStdString() << ": \"" << caption->property("text").toString().toStdString() << "\" at "
                << shownPixelSize(caption) << " px beside " << largest;
    }
    driver.useLocale(QStringLiteral("en_US"));
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// The names replace the plain numbers the test framework would give the cases, so a failing layout
// can be told from the test's name.
INSTANTIATE_TEST_SUITE_P(Shots, ShotsDailyBonus, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

TEST(DailyBonusPopup, ARecordWithoutBonusShowsNothingButTakesTheSubscriberFlag) {
    // No application is started: the popup stands alone without a parent, which is why the test
    // deletes it itself.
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
    // A player who sees the subscription feature gets the subscriber's look 0.2 s after the skin.
    driver.app().context().injector().get<IConfigurationModel>()->setIsSubscriptionFeatureEnabled(true);
    // Takes both event types in one list, since the join button is expected to send each of them.
    QStringList seen;
    Bus& bus = driver.app().context().bus();
    auto joined = bus.on(QStringLiteral("BillboardEvent::purchaseSubscription"),
                         [&](const EventPtr& event) { seen << event->type(); });
    auto profile = bus.on(ServiceEvent::GET_PROFILE, [&](const EventPtr& event) { seen << event->type(); });
    // The subscriber flag is false here, so the look checked next comes from the configuration
    // switch alone.
    DailyBonusPopup* popup = openPopup(driver, paidBonus(), false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentSkinState(), DailyBonusPopup::SUBSCRIPTION);
    ASSERT_NE(driver.find(QStringLiteral("joinButton")), nullptr);
    driver.shot(QStringLiteral("daily-bonus-subscription"));
    driver.tap(QStringLiteral("joinButton"));
    driver.advance(50);
    EXPECT_TRUE(seen.contains(QStringLiteral("BillboardEvent::purchaseSubscription")));
    // Joining closes the popup the same way collecting does, with exactly one request for the
    // profile.
    EXPECT_EQ(seen.count(ServiceEvent::GET_PROFILE), 1);
    EXPECT_EQ(driver.find(QStringLiteral("collectButton")), nullptr);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

}  // namespace

namespace {

// The catalogue as the achievement model keeps it; only the catalogue is read here.
class Catalogue : public AbstractModel, public IAchievementModel {
public:
    // The count and the catalogue both come from this one array, so they cannot disagree; the
    // other members answer with empty values.
    Json records;
    qint32 achievementCount() const override { return qint32(records.size()); }
    void setAchievementCount(qint32) override {}
    qint32 achievementOwnedCount() const override { return 0; }
    void setAchievementOwnedCount(qint32) override {}
    Json totalAchievements() const override { return records; }
    void setTotalAchievements(const Json& catalogue) override { records = catalogue; }
    QImage getAssetFor(const QString&) const override { return {}; }
    QImage getAssetForAchievementNumber(qint32) const override { return {}; }
    bool addAchievement(const std::shared_ptr<AchievementDTO>&) override { return false; }
    std::shared_ptr<AchievementDTO> getAchievementByNumber(qint32) const override { return nullptr; }
};

// Works for a view that takes its parent in the constructor and has the QML parser interface. As
// no engine creates the view here, the two parser calls are made by hand, beginning before
// completion.
template <class V>
V* place(Driver& driver) {
    auto* view = new V(driver.app().stage()->screens());
    auto* status = static_cast<QQmlParserStatus*>(view);
    status->classBegin();
    status->componentComplete();
    driver.advance(10);
    return view;
}

TEST(DailyBonusViews, TheBlockAddsTheOwnedAchievementsDailyCoins) {
    Driver driver;
    driver.start();
    auto& injector = driver.app().context().injector();
    auto catalogue = std::make_shared<Catalogue>();
    // Only owned records with daily coins count: 100 and 250 make 350. The 1000 belongs to one
    // that is not owned, one owned record has no award at all and another gives only tokens.
    catalogue->records = Json::parse(R"([{"own": true, "dailyAward": {"coins": 100}},
        {"own": true, "dailyAward": {"coins": 250}}, {"own": false, "dailyAward": {"coins": 1000}},
        {"own": true}, {"own": true, "dailyAward": {"tokens": 5}}])");
    // The catalogue and the bonus are both in place before the block is made, so the block has all
    // its figures from the start.
    injector.mapValue<IAchievementModel>(catalogue);
    injector.get<IDailyBonusModel>()->parseDTO(
        bonus(Json::parse(R"({"in": 0, "amounts": {"base": {"coins": 1500}, "email": {"coins": 500}}})")));
    auto* block = place<DailyBonusBlock>(driver);
    EXPECT_EQ(block->baseBonus(), QStringLiteral("1,500"));
    EXPECT_EQ(block->emailBonus(), QStringLiteral("500"));
    EXPECT_EQ(block->achievementBonus(), QStringLiteral("350"));
    // The total is 1500 and 500 from the record plus 350 from the achievements, written with a
    // thousands separator.
    EXPECT_EQ(block->awardWeight(), QStringLiteral("2,350"));
}

TEST(DailyBonusViews, TheButtonFollowsTheModelAndClaimsUnlessInTheTopBar) {
    Driver driver;
    driver.start();
    Bus& bus = driver.app().context().bus();
    QStringList seen;
    auto store = bus.on(BGameEvent::DISPLAY_STORE_POPUP, [&](const EventPtr& event) { seen << event->type(); });
    auto claim = bus.on(ServiceEvent::DAILY_TIMER_CLAIM_REWARDS, [&](const EventPtr& event) { seen << event->type(); });
    // The button is placed before the record arrives, so the values checked below can reach it
    // only through the model's announcements.
    auto* button = place<DailyBonusButton>(driver);
    // Without its command the claim stays a plain event: the test sees that it was sent, and no
    // claim is carried out that could change the model meanwhile.
    driver.app().context().commandMap().unmap<ClaimDailyRewardsCommand>(ServiceEvent::DAILY_TIMER_CLAIM_REWARDS);
    driver.app().context().injector().get<IDailyBonusModel>()->parseDTO(bonus(Json::parse(R"({"in": 2})")));
    EXPECT_FALSE(button->isReady());
    // Two seconds less the tick taken at once leave 1, and one more second makes the bonus ready.
    EXPECT_EQ(button->timeLeft(), QStringLiteral("Thu Jan 1 00:00:01 1970 UTC"));
    driver.advance(1000);
    EXPECT_TRUE(button->isReady());
    button->collectClickHandler();
    button->setIsTopBarElement(true);
    button->collectClickHandler();
    // The same click gives two results: the first, outside the top bar, claims the reward, and the
    // second, with the flag set, opens the store and claims nothing.
    EXPECT_EQ(seen, (QStringList{ServiceEvent::DAILY_TIMER_CLAIM_REWARDS, BGameEvent::DISPLAY_STORE_POPUP}));
}

}  // namespace
