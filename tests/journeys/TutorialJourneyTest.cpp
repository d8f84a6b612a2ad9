// A new player's first game in an edition with the first-game tutorial: the welcome popup leads
// into the tutorial's room, and the scripted round plays from its canned replies to the lobby: the
// card, the balls 7, 16 and 57, the power-up, the bingo, the end-of-round popup. The server hears
// of it once, when the tutorial is completed.

#include "core/config/BuildConstants.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "core/records/CardNumberVO.h"
#include "core/records/CardVO.h"
#include "devserver/lib/DevServer.h"
#include "devserver/lib/Store.h"
#include "features/cards/views/CardComponent.h"
#include "features/cards/views/CardNumberItemRenderer.h"
#include "features/cards/views/GameComponent.h"
#include "features/tutorial/commands/TutorialCommands.h"
#include "features/tutorial/views/TutorialViews.h"
#include "support/Adverts.h"
#include "support/Driver.h"
#include "support/Finger.h"
#include "support/Languages.h"
#include "support/Welcome.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

using E = TutorialStateEvent;

// The data an event carries, when it is of that kind.
template <class T>
const T* dataOf(const EventPtr& event) {
    const auto* typed = dynamic_cast<const AbstractEvent*>(event.get());
    return typed ? typed->dataAs<T>() : nullptr;
}

BuildSwitches filmEdition() {
    BuildSwitches switches = BuildSwitches::shipped();
    switches.edition.fennBehavior = true;
    return switches;
}

struct TutorialJourney {
    explicit TutorialJourney(FormFactor formFactor) : on(filmEdition()), driver(formFactor) {
        startAtLoginScreen(driver);
        registerGuest(driver, QStringLiteral("Tia_4"));
        driver.advance(10000);
        if (driver.find(QStringLiteral("collectButton"))) {
            driver.tap(QStringLiteral("collectButton"));
            driver.advance(3000);
        }
        Bus& bus = driver.app().context().bus();
        for (const QString& step : firstGameTutorialSteps())
            listeners.push_back(bus.on(step, [this, step](const EventPtr&) { steps << step; }));
        // Every room message, canned or not, takes this road.
        listeners.push_back(bus.on(AMQPEvent::NOTIFICATION_RECEIVED, [this](const EventPtr& event) {
            if (const Json* message = dataOf<Json>(event);
                message && message->value("type", "") == "game-number-called")
                balls.push_back((*message)["data"].value("number", 0));
        }));
        listeners.push_back(
            bus.on(E::JOIN_TUTORIAL_ROOM, [this](const EventPtr&) { joinedAt = driver.http().requests().size(); }));
        listeners.push_back(bus.on(E::FINISH, [this](const EventPtr&) {
            if (finishedAt == 0) finishedAt = driver.http().requests().size();
        }));
    }

    std::shared_ptr<IConfigurationModel> configuration() {
        return driver.app().context().injector().get<IConfigurationModel>();
    }
    void tapItem(QQuickItem* item) {
        driver.window()->grabWindow();
        driver.tapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }
    CardComponent* card() {
        GameComponent* game = GameComponent::instance();
        CardComponent* first = game ? game->part<CardComponent>(QStringLiteral("card1")) : nullptr;
        return first && first->cardVO() ? first : nullptr;
    }
    void daub(qint32 number) {
        if (CardComponent* shown = card())
            for (CardNumberItemRenderer* square : shown->itemRenderers())
                if (auto cell = square->cardNumberVO(); cell && !cell->blank() && cell->number() == number)
                    tapItem(square);
    }
    // The method names of the calls posted between two request counts.
    QStringList methods(size_t from, size_t to) {
        QStringList names;
        const auto& requests = driver.http().requests();
        for (size_t i = from; i < to && i < requests.size(); ++i) {
            const Json body = Json::parse(requests[i].body.toStdString(), nullptr, false);
            for (const Json& call : body.is_array() ? body : Json::array({body}))
                if (call.is_object() && call.contains("methodName"))
                    names << QString::fromStdString(call["methodName"].get<std::string>());
        }
        return names;
    }
    // Does what the step on show asks, as the player would; false when nothing was to be done.
    bool act() {
        if (driver.find(QStringLiteral("tutorialContinueButton"))) {
            driver.tap(QStringLiteral("tutorialContinueButton"));
            return true;
        }
        for (const char* name : {"openChestsButton", "continueButton"})
            if (driver.find(QString::fromLatin1(name))) {
                driver.tap(QString::fromLatin1(name));
                return true;
            }
        const QString step = steps.isEmpty() ? QString() : steps.last();
        if (step == E::BUY_CARDS_ACTION && driver.find(QStringLiteral("cardPurchase1"))) {
            driver.tap(QStringLiteral("cardPurchase1"));
            return true;
        }
        const std::map<QString, qint32> daubs{
            {E::BINGO_BALL_1_ACTION, 7}, {E::BINGO_BALL_2_ACTION, 16}, {E::BINGO_BALL_3_ACTION, 57}};
        if (auto it = daubs.find(step); it != daubs.end() && card()) {
            daub(it->second);
            return true;
        }
        if (step == E::POWER_UP_ACTION && driver.find(QStringLiteral("powerupBarComponent"))) {
            tapItem(driver.find(QStringLiteral("powerupBarComponent")));
            return true;
        }
        if (step == E::CALL_BINGO_ACTION && card()) {
            tapItem(card()->part(QStringLiteral("bingoButton")));
            return true;
        }
        return false;
    }

    BuildSwitches::Override on;
    Driver driver;
    QStringList steps;
    std::vector<qint32> balls;
    size_t joinedAt = 0;
    size_t finishedAt = 0;
    std::vector<Subscription> listeners;
};

class ShotsTutorial : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsTutorial, TheFirstGamePlaysItsStepsFromTheCannedRepliesAndReportsOnlyItsCompletion) {
    TutorialJourney j(GetParam());
    auto configuration = j.configuration();
    ASSERT_TRUE(configuration->tutorialEnabled()) << "a new player of the edition gets the tutorial";
    closeWelcome(j.driver);

    bool pictured = false;
    bool promptPictured = false;
    for (int i = 0; i < 600 && j.finishedAt == 0; ++i) {
        j.driver.advance(250);
        closeAdverts(j.driver);
        if (!pictured && !j.steps.isEmpty() && j.steps.last() == E::BINGO_BALL_1_ACTION) {
            j.driver.advance(400);
            // The step's prompt, as every text on screen, follows a change of language while it shows.
            j.driver.shotInLanguages(QStringLiteral("tutorial"));
            pictured = true;
        }
        if (!promptPictured && !j.steps.isEmpty() && j.steps.last() == E::BINGO_BALLS_PROMPT) {
            j.driver.advance(400);
            j.driver.shotInLanguages(QStringLiteral("tutorial-prompt"));
            promptPictured = true;
            // The way out stands whole inside the window in every language, its longer names included
            // (the phone's "Пропустить обучение" ran past the window's right edge).
            const QRectF window(QPointF(0, 0), j.driver.window()->size());
            for (const QString& locale : gameLocales()) {
                j.driver.useLocale(locale);
                j.driver.advance(300);
                QQuickItem* way = j.driver.find(QStringLiteral("exitButton"));
                ASSERT_TRUE(way && way->isVisible()) << locale.toStdString();
                const QRectF drawn = way->mapRectToScene(way->boundingRect());
                EXPECT_TRUE(window.contains(drawn)) << locale.toStdString() << ": the way out from " << drawn.left()
                                                    << " to " << drawn.right() << " in " << window.width();
            }
            j.driver.useLocale(QStringLiteral("en_US"));
            j.driver.advance(300);
            // The gold outline is drawn where the shade is cut, around the called balls.
            auto* overlay = itemOf<TutorialOverlayComponent>(j.driver.window()->contentItem());
            ASSERT_TRUE(overlay && overlay->shade());
            ASSERT_FALSE(overlay->shade()->holes().empty());
            const QRectF hole = overlay->shade()->mapRectToScene(overlay->shade()->holes().back().bounds);
            QQuickItem* outline = j.driver.find(QStringLiteral("bingoBallsOutline"));
            ASSERT_TRUE(outline && outline->isVisible());
            const QRectF drawn = outline->mapRectToScene(outline->boundingRect());
            for (auto [a, b] : {std::pair{drawn.left(), hole.left()},
                                {drawn.top(), hole.top()},
                                {drawn.right(), hole.right()},
                                {drawn.bottom(), hole.bottom()}})
                EXPECT_NEAR(a, b, 3) << "the outline " << drawn.left() << "," << drawn.top() << " to " << drawn.right()
                                     << "," << drawn.bottom() << ", the cut " << hole.left() << "," << hole.top()
                                     << " to " << hole.right() << "," << hole.bottom();
            // The explanation leaves what it explains in sight.
            QQuickItem* panel = j.driver.find(QStringLiteral("promptPanel"));
            ASSERT_TRUE(panel);
            const QRectF explained = panel->mapRectToScene(panel->boundingRect());
            EXPECT_FALSE(explained.intersects(hole)) << "the explanation stands from " << explained.top() << " to "
                                                     << explained.bottom() << ", the balls from " << hole.top();
        }
        // The way out of the tutorial stands clear of the player's avatar.
        QQuickItem* exit = j.driver.find(QStringLiteral("exitButton"));
        QQuickItem* avatar = j.driver.find(QStringLiteral("BProfileAvatar"));
        if (exit && exit->isVisible() && avatar) {
            EXPECT_FALSE(
                exit->mapRectToScene(exit->boundingRect()).intersects(avatar->mapRectToScene(avatar->boundingRect())))
                << "at " << (j.steps.isEmpty() ? std::string() : j.steps.last().toStdString());
        }
        if (j.act()) j.driver.advance(250);
    }
    ASSERT_NE(j.finishedAt, 0u) << "the tutorial ends; last step " << j.steps.join(' ').toStdString();
    EXPECT_TRUE(pictured);

    const QStringList& all = firstGameTutorialSteps();
    // Step 0 is the join itself and is never announced; the film edition passes its verse and its
    // play steps by itself, so the step after each is announced first.
    QStringList expected = all.mid(1, 14);
    expected << all.at(16) << all.at(15) << all.at(18) << all.at(17);
    EXPECT_EQ(j.steps, expected);
    EXPECT_EQ(j.balls, (std::vector<qint32>{7, 16, 57}));
    EXPECT_EQ(j.methods(j.joinedAt, j.finishedAt), QStringList{QStringLiteral("completeTutorial")})
        << "the tutorial's round never reaches the server but for its end";
    const QString userId = j.driver.app().context().injector().get<IProfileModel>()->userId();
    EXPECT_TRUE(j.driver.server().store().account(userId.toLongLong())->completedTutorial);

    // The next play in the lobby is a real game.
    j.driver.advance(2000);
    ASSERT_NE(j.driver.find(QStringLiteral("playButton")), nullptr);
    j.driver.tap(QStringLiteral("playButton"));
    j.driver.advance(1000);
    EXPECT_FALSE(configuration->tutorialEnabled());
    EXPECT_TRUE(j.methods(j.finishedAt, j.driver.http().requests().size()).contains(QStringLiteral("joinCity")))
        << j.methods(j.finishedAt, j.driver.http().requests().size()).join(' ').toStdString();
    EXPECT_TRUE(j.driver.problems().isEmpty()) << j.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsTutorial, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
