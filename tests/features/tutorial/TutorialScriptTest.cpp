// The first-game tutorial's step machine and script on the booted application: when each step is
// announced, what entering it does, how a skip, a logout or a failed completion report end it, and
// the overlay's shade and taps.

#include "core/config/BuildConstants.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/DailyBonusEvent.h"
#include "core/events/FacebookAppEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/StartupEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "core/util/TutorialTimers.h"
#include "features/tutorial/commands/TutorialCommands.h"
#include "features/tutorial/views/TutorialViews.h"
#include "support/Driver.h"
#include "ui/Stage.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

using E = TutorialStateEvent;

// The data an event carries, when it is of that kind.
template <class T>
const T* dataOf(const EventPtr& event) {
    // A ServiceEvent is tried first because it hands out its payload as a std::any. The pointer
    // form of any_cast gives null on another type instead of throwing, so a wrong payload type
    // reads as no data.
    if (const auto* request = dynamic_cast<const ServiceEvent*>(event.get())) return std::any_cast<T>(&request->data());
    const auto* typed = dynamic_cast<const AbstractEvent*>(event.get());
    return typed ? typed->dataAs<T>() : nullptr;
}

// Turns on one edition flag over the shipped switches, fennBehavior for true and corraBehavior for
// false; the other flag keeps its shipped value.
BuildSwitches edition(bool film) {
    BuildSwitches switches = BuildSwitches::shipped();
    (film ? switches.edition.fennBehavior : switches.edition.corraBehavior) = true;
    return switches;
}

// One recorded event. The time is the raw clock reading; TutorialScript::at() turns it into
// milliseconds since the step was entered.
struct Heard {
    QString type;
    qint64 at;
};

// Boots the application on the driver's clock and records the events the script sends, so a test
// can enter a step, advance the time and compare what was heard, in which order and when.
class TutorialScript : public ::testing::Test {
protected:
    explicit TutorialScript(bool film = true) : on(edition(film)) {
        driver.start();
        // The application settles for a second before any listener is added, so startup events
        // never reach the record.
        driver.advance(1000);
        // Events outside this list are not recorded. The tests compare whole lists, so adding a
        // type here can change what they expect.
        QStringList types = firstGameTutorialSteps();
        types << E::SHOW_BOUGHT_CARDS << E::SHOW_BINGO_BALL << BGameEvent::EXIT_ROOM
              << DailyBonusEvent::DISPLAY_PRE_BONUS_POPUP << QStringLiteral("game-number-called")
              << ServiceEvent::SKIP_TUTORIAL << ServiceEvent::COMPLETE_TUTORIAL << FacebookAppEvent::TUTORIAL_SKIPPED
              << FacebookAppEvent::TUTORIAL_FINISHED;
        for (const QString& type : types)
            listeners.push_back(bus().on(type, [this](const EventPtr& event) {
                heard.push_back({event->type(), driver.clock().elapsed()});
                // The event itself is kept so that a test can read its payload after the dispatch.
                // Only the latest of each type stays, and enter() does not clear it.
                last[event->type()] = event;
            }));
        config()->setTutorialEnabled(true);
    }

    Bus& bus() { return driver.app().context().bus(); }
    std::shared_ptr<IConfigurationModel> config() {
        return driver.app().context().injector().get<IConfigurationModel>();
    }
    std::shared_ptr<TutorialTimers> timers() { return driver.app().context().injector().get<TutorialTimers>(); }
    // Completes the step before `index`, so that `index` is entered.
    void enter(qint32 index) {
        // The completion moves the index on by one, so it is set one too low first: enter(4)
        // writes 3 and the dispatch makes it 4. The record is cleared and the start time taken
        // before the dispatch, so what the step does in that same turn is heard at 0 ms.
        config()->setTutorialStep(index - 1);
        heard.clear();
        start = driver.clock().elapsed();
        bus().dispatch(std::make_shared<TutorialStateEvent>(E::STEP_COMPLETED));
    }
    QStringList types() const {
        QStringList list;
        for (const Heard& h : heard) list << h.type;
        return list;
    }
    // Milliseconds from the last enter() to the first time the type was heard, or -1 when it was
    // not heard. Later repeats are ignored.
    qint64 at(const QString& type) const {
        for (const Heard& h : heard)
            if (h.type == type) return h.at - start;
        return -1;
    }

    // Members are built in this order and destroyed in reverse. The override must come before the
    // driver, so that the application is built with the chosen edition, and the subscriptions
    // after it, so that they end while the bus still exists.
    BuildSwitches::Override on;
    Driver driver;
    std::vector<Subscription> listeners;
    std::vector<Heard> heard;
    std::map<QString, EventPtr> last;
    qint64 start = 0;
};

// The same fixture with the corraBehavior edition. The flag has to go through the constructor
// because the base boots the application there.
class ScriptureTutorialScript : public TutorialScript {
protected:
    ScriptureTutorialScript() : TutorialScript(false) {}
};

// Pairs a step's index with its pause in milliseconds; 0 stands for a later turn without a pause.
// Steps 3, 4 and 15 onwards do work of their own and are covered by the tests below.
TEST_F(TutorialScript, EachStepIsAnnouncedOnALaterTurnOrAfterItsPauseNeverAtOnce) {
    const std::vector<std::pair<qint32, qint64>> table{{1, 0},  {2, 0},     {5, 0},     {7, 0},  {8, 1500},
                                                       {10, 0}, {11, 1500}, {12, 1500}, {13, 0}, {14, 0}};
    for (const auto& [index, delay] : table) {
        enter(index);
        const QString step = firstGameTutorialSteps().at(index);
        EXPECT_EQ(config()->tutorialStep(), index);
        EXPECT_FALSE(types().contains(step)) << "never in the completion's own turn: " << step.toStdString();
        // Brackets the pause: for 1500 the step is still silent at 1400 and must be heard by 1600.
        // A step with no pause only gets the 200 ms below.
        if (delay > 0) {
            driver.advance(delay - 100);
            EXPECT_FALSE(types().contains(step)) << step.toStdString();
        }
        driver.advance(200);
        EXPECT_TRUE(types().contains(step)) << step.toStdString();
        driver.advance(5000);  // let a step's own work (the end-of-round messages) settle
    }
}

TEST_F(TutorialScript, TheBoughtCardsStepDealsAtOnceAndTheBallStepCallsItsBallThenCompletes) {
    // The deal belongs to the completion's own turn, so it is checked before the clock moves. Only
    // the prompt that follows waits 1.5 s.
    enter(3);
    EXPECT_EQ(types(), QStringList{E::SHOW_BOUGHT_CARDS}) << "the card is dealt at once";
    driver.advance(1600);
    EXPECT_EQ(at(E::BINGO_BALLS_PROMPT), 1500);

    enter(4);
    // Long enough for the whole chain: the ball is called at 1500, its step completes at 3000, and
    // the next step is announced on a turn after that.
    driver.advance(3200);
    EXPECT_LE(at(E::BINGO_BALL_1_SHOW), 100);
    EXPECT_EQ(at(E::SHOW_BINGO_BALL), 1500);
    ASSERT_TRUE(last.count(E::SHOW_BINGO_BALL));
    ASSERT_NE(dataOf<qint32>(last[E::SHOW_BINGO_BALL]), nullptr);
    EXPECT_EQ(*dataOf<qint32>(last[E::SHOW_BINGO_BALL]), 1);
    EXPECT_EQ(at(QStringLiteral("game-number-called")), 1500);
    EXPECT_EQ(config()->tutorialStep(), 5) << "the ball completes its step 1.5 s after it is called";
    EXPECT_GE(at(E::BINGO_BALL_1_ACTION), 3000);

    // A ball outside the script calls nothing and completes nothing.
    heard.clear();
    // The one event recorded is the one sent here: neither a called number nor a later step may
    // follow it.
    bus().dispatch(std::make_shared<TutorialStateEvent>(E::SHOW_BINGO_BALL, std::any(qint32(4))));
    driver.advance(4000);
    EXPECT_TRUE(heard.size() == 1 && heard[0].type == E::SHOW_BINGO_BALL);
    EXPECT_EQ(config()->tutorialStep(), 5);
}

TEST_F(TutorialScript, TheFilmEditionPassesItsVerseAndPlayStepsByItselfAndLeavesTheRoomAtOnce) {
    // Step 15 completes itself within the turn that enters it, so the index already reads 16
    // before the clock moves. The announcements of both steps still wait for a later turn.
    enter(15);
    EXPECT_EQ(config()->tutorialStep(), 16);
    EXPECT_EQ(types(), QStringList{BGameEvent::EXIT_ROOM}) << "the room is left at once";
    driver.advance(100);
    EXPECT_EQ(types(), (QStringList{BGameEvent::EXIT_ROOM, E::BACK_TO_LOBBY_ACTION, E::DAILY_VERSE_PROMPT}));
    // Step 16 ends after its 1.5 s and step 17 then completes itself, which leaves the index at
    // 18.
    driver.advance(1500);
    EXPECT_EQ(config()->tutorialStep(), 18);
    // The first three entries were checked above. The finish events come before PLAY_ACTION, which
    // is step 17's own announcement, because that step completes before the announcement's turn
    // arrives.
    EXPECT_EQ(types().mid(3), (QStringList{FacebookAppEvent::TUTORIAL_FINISHED, E::FINISH, E::PLAY_ACTION}));

    // The next completion turns the tutorial off and announces nothing.
    heard.clear();
    // The index stands at 18, past the play step. The 2 s that follow would bring out anything
    // this completion had scheduled.
    bus().dispatch(std::make_shared<TutorialStateEvent>(E::STEP_COMPLETED));
    driver.advance(2000);
    EXPECT_FALSE(config()->tutorialEnabled());
    EXPECT_TRUE(heard.empty());
}

TEST_F(ScriptureTutorialScript, TheVerseStepAsksForThePreBonusPopupAndPlayWaitsForThePlayer) {
    // In this edition the step asks for the popup at once and then holds: the index stays at 15
    // and the room is not left.
    enter(15);
    EXPECT_EQ(types(), QStringList{DailyBonusEvent::DISPLAY_PRE_BONUS_POPUP});
    driver.advance(100);
    EXPECT_EQ(config()->tutorialStep(), 15);
    // Entered directly, since nothing here completes step 15. After 3 s the index has not moved,
    // whereas the film edition passes this step by itself.
    enter(17);
    driver.advance(3000);
    EXPECT_EQ(config()->tutorialStep(), 17) << "the lobby's play completes it";
    EXPECT_EQ(types(), QStringList{E::PLAY_ACTION});
}

// A skip or a logout ends the script: nothing it had scheduled runs afterwards.
TEST_F(TutorialScript, ASkipEndsTheTutorialWithItsPendingWorkAndReportsTheStep) {
    enter(4);  // ball 7 is due in 1.5 s
    // Makes sure there is work to cancel; otherwise the zero below would prove nothing.
    EXPECT_GT(timers()->pending(), 0);
    heard.clear();
    // The payload's two members end up in different reports: the type goes to the service event
    // and the step name to the Facebook event.
    bus().dispatch(std::make_shared<TutorialStateEvent>(
        E::SKIP_TUTORIAL, std::any(Json{{"type", "bingo"}, {"step", E::BINGO_BALL_1_SHOW.toStdString()}})));
    EXPECT_FALSE(config()->tutorialEnabled());
    EXPECT_EQ(timers()->pending(), 0);
    // Well past the ball at 1.5 s and its completion at 3 s. As the whole list is compared, a
    // single surviving timer would show up in it.
    driver.advance(6000);
    EXPECT_EQ(types(), (QStringList{BGameEvent::EXIT_ROOM, E::FINISH, ServiceEvent::SKIP_TUTORIAL,
                                    FacebookAppEvent::TUTORIAL_SKIPPED}));
    ASSERT_NE(dataOf<QString>(last[ServiceEvent::SKIP_TUTORIAL]), nullptr);
    EXPECT_EQ(*dataOf<QString>(last[ServiceEvent::SKIP_TUTORIAL]), E::TYPE_BINGO);
    ASSERT_NE(dataOf<QString>(last[FacebookAppEvent::TUTORIAL_SKIPPED]), nullptr);
    EXPECT_EQ(*dataOf<QString>(last[FacebookAppEvent::TUTORIAL_SKIPPED]), E::BINGO_BALL_1_SHOW);
    EXPECT_EQ(config()->tutorialStep(), 4) << "a skip keeps the step index";
}

TEST_F(TutorialScript, ALogoutDropsThePendingScriptAndTheTutorial) {
    enter(16);  // the way back to the lobby is due in 1.5 s
    // Both the announcement and the timed completion of step 16 are still outstanding here, so the
    // logout has something to drop.
    EXPECT_GT(timers()->pending(), 0);
    bus().dispatch(std::make_shared<StartupEvent>(StartupEvent::LOGOUT_AND_RESET));
    EXPECT_EQ(timers()->pending(), 0);
    EXPECT_FALSE(config()->tutorialEnabled());
    heard.clear();
    driver.advance(4000);
    EXPECT_FALSE(types().contains(E::PLAY_ACTION));
    EXPECT_FALSE(types().contains(E::BACK_TO_LOBBY_ACTION));
    // Unlike a skip, which leaves the index where it was, a logout sets it back to 0.
    EXPECT_EQ(config()->tutorialStep(), 0);
}

// Offline, the completion report fails after its attempts; the tutorial still ends.
TEST_F(TutorialScript, AFailedCompletionReportStillEndsTheTutorial) {
    // The callbacks write to these locals by reference, which holds because the clock is advanced,
    // and the callbacks run, before the test returns.
    int faults = 0;
    bool answered = false;
    heard.clear();
    // Sent without enter(): it is the tutorial being on, not the step index, that turns the
    // evaluation into a completion report.
    bus().dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::EVALUATE_RESULTS, Json::object(), [&](const Json&) { answered = true; },
        [&](const ServiceFault&) {
            ++faults;
            return QStringLiteral("evaluate failed");
        }));
    EXPECT_TRUE(types().contains(ServiceEvent::COMPLETE_TUTORIAL)) << "the round's end is the completion report";
    // Gives the report time to use up its attempts. The caller must then see one fault, not one
    // for each attempt.
    driver.advance(3000);
    EXPECT_FALSE(answered);
    EXPECT_EQ(faults, 1) << "the round's own fault path runs once";
    EXPECT_FALSE(config()->tutorialEnabled());
    EXPECT_TRUE(types().contains(BGameEvent::EXIT_ROOM));
    EXPECT_TRUE(types().contains(E::FINISH));
    for (const auto& request : driver.http().requests())
        EXPECT_FALSE(request.body.contains("evaluateResult")) << "the round is never evaluated by the server";
}

// The first item of that class in the item tree below root.
template <class T>
T* below(QQuickItem* root) {
    // Depth first, with the root itself tested before its children; null when the subtree holds no
    // such item.
    if (auto* found = qobject_cast<T*>(root)) return found;
    for (QQuickItem* child : root->childItems())
        if (T* found = below<T>(child)) return found;
    return nullptr;
}

// The overlay placed over the room in the tutorial's editions.
class TutorialOverlay : public TutorialScript {
protected:
    // The base constructor has already started the application, so the window's items exist by
    // now. The pointers do not own them and are valid only while the driver lives.
    TutorialOverlay() {
        overlay = below<TutorialOverlayComponent>(driver.window()->contentItem());
        prompt = below<TutorialClass2PromptComponent>(driver.window()->contentItem());
    }
    // Announces a step without touching the step index or the timers, so the overlay can be tested
    // apart from the script. A test that needs a completion has to set the index itself.
    void show(const QString& step) { bus().dispatch(std::make_shared<TutorialStateEvent>(step)); }

    TutorialOverlayComponent* overlay = nullptr;
    TutorialClass2PromptComponent* prompt = nullptr;
};

TEST_F(TutorialOverlay, AnActionStepCutsItsHoleAfterAMomentAndLetsTapsThroughItOnly) {
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isVisible()) << "hidden until the tutorial's room is joined";
    config()->setTutorialEnabled(false);  // the join presses play in the lobby; here only the overlay is wanted
    bus().dispatch(std::make_shared<TutorialStateEvent>(E::JOIN_TUTORIAL_ROOM));
    config()->setTutorialEnabled(true);
    EXPECT_TRUE(overlay->isVisible());
    ASSERT_NE(overlay->shade(), nullptr);
    ASSERT_NE(overlay->tapBlocker(), nullptr);

    show(E::TUTORIAL_EXPLANATION_PROMPT);
    driver.advance(100);
    EXPECT_TRUE(overlay->shade()->holes().empty());
    EXPECT_TRUE(overlay->tapBlocker()->isVisible()) << "an explanation takes no tap but the prompt's";
    EXPECT_TRUE(prompt && prompt->isVisible());
    EXPECT_EQ(prompt->guideAssetName(), QStringLiteral("BGuideTalking04"));

    show(E::BINGO_BALL_1_ACTION);
    driver.advance(100);
    // The small prompt gives the instruction with the guide pointing up at the new ball.
    auto* small = below<TutorialPromptComponent>(overlay);
    ASSERT_NE(small, nullptr);
    EXPECT_FALSE(small->promptText().isEmpty());
    EXPECT_EQ(small->characterAssetName(), QStringLiteral("BGuidePointUpRight"));
    EXPECT_TRUE(overlay->shade()->holes().empty()) << "the hole waits 0.2 s";
    // 100 ms have passed already, so this brings the total to 300 ms, past the 0.2 s wait.
    driver.advance(200);
    ASSERT_EQ(overlay->shade()->holes().size(), 1u);
    EXPECT_FALSE(overlay->tapBlocker()->isVisible());
    const QRectF hole = overlay->shade()->holes()[0].bounds;
    EXPECT_FALSE(overlay->shade()->contains(hole.center())) << "a tap in the hole goes through";
    // One full width from the centre lies half a width beyond the hole's right edge, where the
    // shade must take the tap.
    EXPECT_TRUE(overlay->shade()->contains(hole.center() + QPointF(hole.width(), 0)));

    heard.clear();
    std::vector<QString> analytics;
    // This type is not among those the fixture records, so it gets a listener of its own. The
    // handle must be kept, since the subscription ends with it.
    auto clicked = bus().on(FacebookAppEvent::TUTORIAL_FIRST_NUMBER_CLICKED,
                            [&](const EventPtr& event) { analytics.push_back(event->type()); });
    // show() left the index alone, so it is set to the step that waits for this daub.
    config()->setTutorialStep(5);
    bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::DAUBED_NUMBER, std::any(Json{{"number", 7}})));
    EXPECT_EQ(config()->tutorialStep(), 6) << "the daub completes the step";
    EXPECT_EQ(analytics.size(), 1u);
    EXPECT_FALSE(overlay->shade()->isVisible()) << "between steps the shade goes";
    EXPECT_TRUE(small->promptText().isEmpty());
    EXPECT_TRUE(small->characterAssetName().isEmpty());
    // The blocker stays although the shade is gone, so no tap gets through until the next step is
    // shown.
    EXPECT_TRUE(overlay->tapBlocker()->isVisible());

    // Off, a daub completes nothing; the exit button reports the step on show.
    config()->setTutorialEnabled(false);
    bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::DAUBED_NUMBER, std::any(Json{{"number", 7}})));
    EXPECT_EQ(config()->tutorialStep(), 6);
    config()->setTutorialEnabled(true);
    // The daub's completion has scheduled the next step. Dropping that keeps BINGO_BALL_1_ACTION
    // as the step on show.
    timers()->cancelAll();
    heard.clear();
    overlay->exit();
    EXPECT_FALSE(overlay->isVisible());
    ASSERT_NE(dataOf<QString>(last[FacebookAppEvent::TUTORIAL_SKIPPED]), nullptr);
    // The report names the step last shown, not the one at the index, which is already 6.
    EXPECT_EQ(*dataOf<QString>(last[FacebookAppEvent::TUTORIAL_SKIPPED]), E::BINGO_BALL_1_ACTION);
}

TEST_F(TutorialOverlay, TheCallBingoStepCutsTheButtonAndTheDiagonal) {
    ASSERT_NE(overlay, nullptr);
    config()->setTutorialEnabled(false);
    bus().dispatch(std::make_shared<TutorialStateEvent>(E::JOIN_TUTORIAL_ROOM));
    config()->setTutorialEnabled(true);
    // Shown first so that the holes of one step are seen to be replaced by those of the next: one
    // hole, then six, not seven.
    show(E::BINGO_BALLS_PROMPT);
    driver.advance(300);
    EXPECT_TRUE(overlay->shade()->isVisible());
    ASSERT_EQ(overlay->shade()->holes().size(), 1u) << "the balls' rectangle";
    show(E::CALL_BINGO_ACTION);
    driver.advance(300);
    const auto& holes = overlay->shade()->holes();
    ASSERT_EQ(holes.size(), 6u) << "the button and the five squares of the diagonal";
    QQuickItem* marker = overlay->part(QStringLiteral("bingoCallHighlight"));
    ASSERT_NE(marker, nullptr);
    // The highlight's width is floored, scaled by 1.3, floored again and cut by 10: a width of
    // 101.5 gives 101, then 131, then 121.
    EXPECT_EQ(holes[0].bounds.width(), std::floor(std::floor(marker->width()) * 1.3) - 10);
    EXPECT_EQ(holes[0].bounds.x(), std::floor(marker->x() + 602));
    // No card on show: the diagonal falls back to its fixed circles.
    EXPECT_EQ(holes[1].bounds, QRectF(864 - 45, 220 - 45, 90, 90));
    // A hole's bounds are the square around its circle: centre (1217, 570.5) and radius 45 give a
    // corner at (1172, 525.5) and sides of 90.
    EXPECT_EQ(holes[5].bounds, QRectF(1217 - 45, 570.5 - 45, 90, 90));
}

// keyFor() is static, so this needs neither the application nor the fixture. An empty key means
// that the small prompt has nothing to say for the step.
TEST(TutorialPrompt, TheSmallPromptHasTextForTheActionStepsOnly) {
    for (const QString& step :
         {E::TUTORIAL_EXPLANATION_PROMPT, E::BINGO_BALLS_PROMPT, E::FIND_BUBBLE_PROMPT, E::TUTORIAL_COMPLETED_PROMPT})
        EXPECT_TRUE(TutorialPromptComponent::keyFor(step).isEmpty()) << step.toStdString();
    EXPECT_EQ(TutorialPromptComponent::keyFor(E::BUY_CARDS_ACTION),
              QStringLiteral("tutorial_prompt_popup_purchase_cards"));
    // This step has a text although its name ends like those above, so the suffix does not decide
    // which steps have one.
    EXPECT_EQ(TutorialPromptComponent::keyFor(E::DAILY_VERSE_PROMPT),
              QStringLiteral("tutorial_prompt_popup_daily_verse"));
}

}  // namespace
