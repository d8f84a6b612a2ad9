// Analytics, install attribution and the rating prompt, on the device's desktop stand-ins.

#include "support/Driver.h"

#include "assets/LSObject.h"
#include "core/config/PartnerConstants.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/KochavaEvent.h"
#include "core/events/RatingEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/StartupEvent.h"
#include "core/events/TrackingEvent.h"
#include "core/records/RoundResultDTO.h"
#include "core/util/BuildInfo.h"
#include "features/tracking/commands/RatingCommands.h"
#include "features/tracking/rating/RateBoxWrapper.h"
#include "framework/CommandMap.h"
#include "platform/Lifecycle.h"
#include "platform/extensions/AttributionExtension.h"
#include "platform/extensions/Tracking.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class TrackingDrive {
public:
    TrackingDrive() { driver.start(); }
    Bus& bus() { return driver.app().context().bus(); }
    template <class T>
    std::shared_ptr<T> get() {
        return driver.app().context().injector().get<T>();
    }
    // The cast is to a reference, so if the injector held another Analytics implementation it
    // would throw std::bad_cast rather than hand back null.
    DesktopAnalytics& analytics() { return dynamic_cast<DesktopAnalytics&>(*get<Analytics>()); }
    DesktopRatingPrompt& prompt() { return dynamic_cast<DesktopRatingPrompt&>(*get<RatingPrompt>()); }
    // Tells whether a CHECK_FOR_RATING event would still run the check command. The tests read it
    // as whether the player can still be asked: true after a first login, false once the prompt
    // has been answered.
    bool checkMapped() {
        return driver.app().context().commandMap().hasRow<CheckForLocalRatingPromptCommand>(
            BGameEvent::CHECK_FOR_RATING);
    }
    // A round the player won (or not), then the check that follows it.
    void endRound(bool won) {
        // The result is stored before the event goes out, so the check reads this round and not
        // the one before. An empty rankArray stands for a round without a bingo.
        auto result = std::make_shared<RoundResultDTO>();
        if (won) result->rankArray.push_back(BingoRank{1});
        get<IGameRoomModel>()->setRoundResultDTO(result);
        bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::CHECK_FOR_RATING));
    }
    void login() { bus().dispatch(std::make_shared<StartupEvent>(StartupEvent::BINGO_LOGIN_SUCCESS)); }

    Driver driver;
};

// Records the prompts requested on the bus without answering them. Both handlers capture this, so
// an instance must stay where it was built: a copy's or a moved object's handlers would still
// write to the original.
struct Prompts {
    Prompts(Bus& bus) {
        subscription = bus.on(RatingEvent::SHOW_LOCAL_RATING_PROMPT, [this](const EventPtr& event) {
            // The callback is kept, not called, so a test can inspect the state while the prompt
            // is open and then answer it. The static_cast is unchecked and relies on this event
            // type being sent as a RatingEvent.
            callbacks.push_back(static_cast<const RatingEvent&>(*event).callBack);
        });
        feedback = bus.on(RatingEvent::SHOW_LOCAL_FEEDBACK_PROMPT, [this](const EventPtr&) { ++feedbacks; });
    }
    std::vector<RatingEvent::Callback> callbacks;
    int feedbacks = 0;
    Subscription subscription, feedback;
};

// The oldest entry in list order, or an empty map when there is no history. Looking up a key in
// that empty map yields an invalid QVariant, so a test's comparison fails instead of reading past
// the list.
QVariantMap firstRecord() {
    const QVariantList history = LSObject::instance().getObject(LSObject::RATINGS_HISTORY).toList();
    return history.isEmpty() ? QVariantMap() : history.first().toMap();
}

}  // namespace

TEST(Analytics, TheSessionRunsFromStartToExitAndEventsCarryTheirPayloadsAsText) {
    TrackingDrive drive;
    DesktopAnalytics& analytics = drive.analytics();
    EXPECT_EQ(analytics.sessionsStarted, 1);
    EXPECT_EQ(analytics.androidKey, QStringLiteral("K7QH2M9XW4TB8RZ3VN6C"));
    // The payload mixes a string and a number on purpose: the 5 must arrive as the text "5".
    drive.bus().dispatch(
        std::make_shared<TrackingEvent>(QStringLiteral("Bought Cards"), Json{{"city", "Paris"}, {"cardsBought", 5}}));
    drive.bus().dispatch(std::make_shared<TrackingEvent>(QStringLiteral("Chatted")));
    // Starting may log events of its own, so only a minimum is required. It also guards the index
    // below, where size() - 2 would wrap round on a shorter list.
    ASSERT_GE(analytics.events.size(), 2u);
    const auto& cards = analytics.events[analytics.events.size() - 2];
    EXPECT_EQ(cards.name, QStringLiteral("Bought Cards"));
    EXPECT_EQ(cards.parameters, (QVariantMap{{"city", QStringLiteral("Paris")}, {"cardsBought", QStringLiteral("5")}}));
    EXPECT_TRUE(analytics.events.back().parameters.isEmpty());

    drive.get<Lifecycle>()->exiting();
    EXPECT_EQ(analytics.sessionsStopped, 1);
}

TEST(Analytics, ALongStayKeepsTheLatestEventsAlone) {
    // Every round logs a few events: the stand-in keeps the latest, in order, and no more.
    TrackingDrive drive;
    DesktopAnalytics& analytics = drive.analytics();
    // Three times the limit makes the list overflow well past its first trimming. With a limit of
    // N, rounds 0 to 3N-1 are logged and 2N to 3N-1 must remain.
    const std::size_t logged = 3 * DesktopAnalytics::KEPT_EVENTS;
    for (std::size_t i = 0; i < logged; ++i)
        drive.bus().dispatch(std::make_shared<TrackingEvent>(QStringLiteral("Round %1").arg(i)));
    ASSERT_EQ(analytics.events.size(), DesktopAnalytics::KEPT_EVENTS);
    EXPECT_EQ(analytics.events.front().name, QStringLiteral("Round %1").arg(logged - DesktopAnalytics::KEPT_EVENTS));
    EXPECT_EQ(analytics.events.back().name, QStringLiteral("Round %1").arg(logged - 1));
}

TEST(Attribution, TheDataGoesToTheServerOnceARunHalfASecondAfterItIsThere) {
    TrackingDrive drive;
    std::vector<std::shared_ptr<ServiceEvent>> sent;
    Subscription listening =
        drive.bus().on<ServiceEvent>(ServiceEvent::ATTRIBUTION_TRACKING,
                                     [&sent](const std::shared_ptr<ServiceEvent>& event) { sent.push_back(event); });
    // The two advances bracket the half second: nothing at 400 ms past the delay, one event by 600
    // ms.
    drive.driver.advance(DesktopAttributionExtension::DEFAULT_DELAY_MS + 400);
    EXPECT_TRUE(sent.empty());
    drive.driver.advance(200);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::any_cast<QString>(sent.front()->data()), DesktopAttributionExtension::DEFAULT_DATA);

    // A second check in the same run registers nothing more.
    drive.bus().dispatch(std::make_shared<KochavaEvent>(KochavaEvent::CHECK_STATUS));
    drive.driver.advance(1000);
    EXPECT_EQ(sent.size(), 1u);
}

TEST(RatingPrompt, AWonRoundAsksOnceAndTheAnswerHoldsForTheVersion) {
    TrackingDrive drive;
    // Subscribed before the login so that no prompt is missed, and declared after drive so that it
    // is destroyed first, while the bus still exists.
    Prompts prompts(drive.bus());
    drive.login();
    EXPECT_TRUE(drive.checkMapped());
    EXPECT_EQ(drive.prompt().launches, 1);
    EXPECT_FALSE(drive.prompt().autoPrompt);
    EXPECT_EQ(drive.prompt().params.title, QStringLiteral("Rate ") + BuildInfo::appName());
    EXPECT_EQ(drive.prompt().params.minLaunchesTilPrompt, 10);

    // A round without a bingo counts nothing.
    drive.endRound(false);
    drive.driver.advance(1000);
    EXPECT_EQ(drive.prompt().events, 0);

    drive.endRound(true);
    EXPECT_EQ(drive.prompt().events, 1);
    // The win is counted at once, but the prompt follows later, between 400 and 600 ms after the
    // round. The empty list here also shows that the lost round asked nothing.
    drive.driver.advance(400);
    EXPECT_TRUE(prompts.callbacks.empty());
    drive.driver.advance(200);
    ASSERT_EQ(prompts.callbacks.size(), 1u);
    // The record is already stored when the prompt appears, with both flags false until an answer
    // changes one.
    EXPECT_EQ(firstRecord(), (QVariantMap{{"version", 2013000u}, {"hasRated", false}, {"ratingRefused", false}}));

    // This one answer marks the refusal, asks for the feedback prompt and takes the check off the
    // command map.
    prompts.callbacks.front()(RatingConstants::PROVIDE_FEEDBACK);
    EXPECT_EQ(firstRecord().value("ratingRefused"), true);
    EXPECT_EQ(prompts.feedbacks, 1);
    EXPECT_FALSE(drive.checkMapped());
    EXPECT_FALSE(RateBoxWrapper::isActive);

    // A new login in the run, and a new run of the same version: no prompt.
    drive.login();
    EXPECT_FALSE(drive.checkMapped());
    // The stored history outlives the restart, and its refusal keeps the new run from mapping the
    // check.
    drive.driver.restart();
    drive.login();
    EXPECT_FALSE(drive.checkMapped());
}

TEST(RatingPrompt, GoingToRatingOpensTheStoresPageAndANewerHistoryNeverAsks) {
    {
        TrackingDrive drive;
        Prompts prompts(drive.bus());
        drive.login();
        drive.endRound(true);
        drive.driver.advance(600);
        ASSERT_EQ(prompts.callbacks.size(), 1u);
        prompts.callbacks.front()(RatingConstants::GO_TO_RATING);
        EXPECT_EQ(firstRecord().value("hasRated"), true);
        EXPECT_EQ(drive.prompt().ratingPagesOpened, 1);
    }
    {
        TrackingDrive drive;
        const QVariantList newer{QVariantMap{{"version", 2014000u}, {"hasRated", false}, {"ratingRefused", false}}};
        // Stored before the login, because the login decides whether the check is mapped. Its
        // version, 2014000, is above the 2013000 that the running application records.
        LSObject::instance().add(LSObject::RATINGS_HISTORY, newer);
        Prompts prompts(drive.bus());
        drive.login();
        drive.endRound(true);
        // As long as the wait that brought the prompt in the block above, so an empty list means
        // it was withheld, not merely late.
        drive.driver.advance(600);
        EXPECT_TRUE(prompts.callbacks.empty());
        EXPECT_EQ(LSObject::instance().getObject(LSObject::RATINGS_HISTORY).toList(), newer);
        EXPECT_FALSE(drive.checkMapped());
    }
}

namespace {

class RatingCourse : public ::testing::TestWithParam<FormFactor> {};

// The driver's prompt reaches the general popups' rating dialog; its picture is taken there.
TEST_P(RatingCourse, AWonRoundOpensTheRatingPopup) {
    Driver driver(GetParam());
    driver.start();
    driver.advance(1000);
    Bus& bus = driver.app().context().bus();
    bus.dispatch(std::make_shared<StartupEvent>(StartupEvent::BINGO_LOGIN_SUCCESS));
    auto result = std::make_shared<RoundResultDTO>();
    result->rankArray.push_back(BingoRank{1});
    driver.app().context().injector().get<IGameRoomModel>()->setRoundResultDTO(result);
    bus.dispatch(std::make_shared<BGameEvent>(BGameEvent::CHECK_FOR_RATING));
    // Covers the prompt's half-second delay and leaves time for the popup to be built, so its
    // button can be found by name.
    driver.advance(3000);
    EXPECT_NE(driver.find(QStringLiteral("rateButton")), nullptr);
    EXPECT_EQ(firstRecord().value("version"), 2013000u);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// Any value other than Phone is named "tablet", so a third form factor needs its own name here:
// GoogleTest rejects duplicates within a suite.
INSTANTIATE_TEST_SUITE_P(RatingCourse, RatingCourse, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
