// The slots hint on the booted application: its overlay in place from the start, who gets it, its one step
// and its finish, the skip, the lobby change that hides it, and the shade whose cut-out over the slots tab
// lets the tap through.

#include "features/lobby/LobbyDrive.h"

#include "core/contracts/IConfigurationModel.h"
#include "core/events/FacebookAppEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "core/records/UserVO.h"
#include "features/tutorial/commands/SlotsTutorialCommands.h"
#include "features/tutorial/views/SlotsTutorialViews.h"
#include "features/tutorial/views/TutorialViews.h"
#include "support/Finger.h"
#include "support/Languages.h"
#include "ui/Stage.h"
#include "ui/labels/PaintedLabel.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

using E = TutorialStateEvent;

// A signed-in returning player with coins, who has never played a slot machine, and what the hint says.
struct HintDrive {
    explicit HintDrive(FormFactor formFactor = FormFactor::Tablet) : drive(formFactor) {
        drive.login(QStringLiteral("Ann_1"));
        config()->setIsNewUser(false);
        config()->setSlotsTutorialEnabled(true);
        drive.get<IProfileModel>()->setCoin(500);
        for (const QString& type : {E::SLOTS_FINISH, E::ACTIVATE_SLOTS_TUTORIAL, ServiceEvent::COMPLETE_TUTORIAL,
                                    ServiceEvent::SKIP_TUTORIAL, FacebookAppEvent::TUTORIAL_SKIPPED})
            listeners.push_back(drive.bus().on(type, [this](const EventPtr& event) {
                heard << event->type();
                last[event->type()] = event;
            }));
    }
    std::shared_ptr<IConfigurationModel> config() { return drive.get<IConfigurationModel>(); }
    void check() {
        drive.bus().dispatch(std::make_shared<TutorialStateEvent>(E::CHECK_SLOTS_TUTORIAL_AVAILABILITY));
        drive.driver.advance(100);
    }
    void complete() {
        drive.bus().dispatch(std::make_shared<TutorialStateEvent>(E::STEP_COMPLETED));
        drive.driver.advance(100);
    }
    SlotsTutorialOverlayComponent* overlay() {
        return drive.driver.app().stage()->screens()->findChild<SlotsTutorialOverlayComponent*>();
    }
    qsizetype count(const QString& type) const { return heard.count(type); }

    LobbyDrive drive;
    std::vector<Subscription> listeners;
    QStringList heard;
    QHash<QString, EventPtr> last;
};

// The hint's overlay stands from the making of the game's content, before the window has drawn: the hint's
// activation may come that early and finds its mediator listening. Its skin is made only while it shows, so
// the first frame does not wait for it.
TEST(SlotsTutorial, TheOverlayIsInPlaceBeforeTheFirstFrameAndMakesItsSkinOnlyWhenItShows) {
    Driver driver;
    driver.app().start();
    QQuickItem* screens = driver.app().stage()->screens();
    ASSERT_TRUE(screens);
    auto* overlay = screens->findChild<SlotsTutorialOverlayComponent*>();
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_FALSE(overlay->skin());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(driver.window()));
    driver.advance(0);
    EXPECT_FALSE(overlay->skin());
}

TEST(SlotsTutorial, OnlyAReturningOrHintedPlayerWithCoinsAndNoSlotGameGetsIt) {
    HintDrive hint;
    auto config = hint.config();
    auto profile = hint.drive.get<IProfileModel>();
    struct Case {
        const char* name;
        bool newUser;
        qint32 hints, step, played, coins;
        bool enabled, expected;
    } cases[] = {
        {"returning, 100 coins", false, 0, 0, 0, 100, true, true},
        {"99 coins", false, 0, 0, 0, 99, true, false},
        {"new, hints at play", true, 2, 0, 0, 500, true, false},
        {"new, hints past play", true, 3, 0, 0, 500, true, true},
        {"one slot game played", false, 0, 0, 1, 500, true, false},
        {"completed before", false, 0, 0, 0, 500, false, false},
        {"finished in this login", false, 0, 2, 0, 500, true, false},
    };
    for (const Case& c : cases) {
        config->setIsNewUser(c.newUser);
        config->setTutorialCompletionState(c.hints);
        config->setTutorialStep(c.step);
        config->setSlotsTutorialEnabled(c.enabled);
        const std::shared_ptr<UserVO> user = profile->toUserVO();
        user->slotGamesPlayed = c.played;
        user->coins = c.coins;
        profile->parseUserVO(*user);
        EXPECT_EQ(CheckSlotsTutorialAvailabilityCommand::available(*config, *profile), c.expected) << c.name;
    }
}

TEST(SlotsTutorial, TheFirstCompletionFinishesAndReportsOnceAndTheFinishedHintDoesNotStartAgain) {
    HintDrive hint;
    hint.check();
    EXPECT_EQ(hint.count(E::ACTIVATE_SLOTS_TUTORIAL), 1);
    EXPECT_EQ(hint.config()->tutorialStep(), 1);
    ASSERT_TRUE(hint.overlay());
    EXPECT_TRUE(hint.overlay()->isVisible());

    // The finish goes out a frame after the report, and closes the overlay.
    hint.heard.clear();
    hint.drive.bus().dispatch(std::make_shared<TutorialStateEvent>(E::STEP_COMPLETED));
    EXPECT_EQ(hint.heard, QStringList{ServiceEvent::COMPLETE_TUTORIAL});
    hint.drive.driver.advance(100);
    EXPECT_EQ(hint.heard, (QStringList{ServiceEvent::COMPLETE_TUTORIAL, E::SLOTS_FINISH}));
    const auto* report = dynamic_cast<const ServiceEvent*>(hint.last[ServiceEvent::COMPLETE_TUTORIAL].get());
    ASSERT_TRUE(report);
    EXPECT_EQ(std::any_cast<QString>(report->data()), E::TYPE_SLOTS);
    EXPECT_FALSE(hint.overlay()->isVisible());
    EXPECT_TRUE(hint.config()->slotsTutorialEnabled());

    // Leaving a room asks again: the finished hint stays finished.
    hint.check();
    EXPECT_EQ(hint.count(E::ACTIVATE_SLOTS_TUTORIAL), 0);
    EXPECT_FALSE(hint.overlay()->isVisible());

    // The next completion only turns the flag off.
    hint.heard.clear();
    hint.complete();
    EXPECT_TRUE(hint.heard.isEmpty()) << hint.heard.join(u',').toStdString();
    EXPECT_FALSE(hint.config()->slotsTutorialEnabled());
}

TEST(SlotsTutorial, AnotherLobbyHidesTheHintAndTheExitSkipsItWithTheOpenSlotsStep) {
    HintDrive hint;
    auto* overlay = hint.overlay();
    ASSERT_TRUE(overlay);
    EXPECT_FALSE(overlay->skin());
    hint.check();
    ASSERT_TRUE(overlay->isVisible());
    ASSERT_TRUE(overlay->skin());
    EXPECT_TRUE(overlay->shade() && overlay->tapBlocker());
    hint.drive.bus().dispatch(
        std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, std::any(LobbyEvent::LOBBY_CLASSIC_SLOTS)));
    EXPECT_TRUE(overlay->isVisible());
    hint.drive.bus().dispatch(
        std::make_shared<LobbyEvent>(LobbyEvent::LOBBY_CHANGE, std::any(LobbyEvent::LOBBY_NORMAL)));
    EXPECT_FALSE(overlay->isVisible());
    hint.drive.driver.advance(100);
    EXPECT_FALSE(overlay->skin());
    EXPECT_EQ(hint.config()->tutorialStep(), 1);
    EXPECT_TRUE(hint.config()->slotsTutorialEnabled());

    // Shown again, then left by its exit button.
    hint.check();
    ASSERT_TRUE(overlay->isVisible());
    hint.heard.clear();
    QQuickItem* exitButton = overlay->part(QStringLiteral("exitButton"));
    ASSERT_TRUE(exitButton && exitButton->isVisible());
    hint.drive.driver.window()->grabWindow();
    hint.drive.driver.tapAt(exitButton->mapToScene(QPointF(exitButton->width() / 2, exitButton->height() / 2)));
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_FALSE(hint.config()->slotsTutorialEnabled());
    EXPECT_EQ(hint.count(ServiceEvent::COMPLETE_TUTORIAL), 0);
    EXPECT_EQ(hint.count(E::SLOTS_FINISH), 1);
    const auto* skip = dynamic_cast<const ServiceEvent*>(hint.last[ServiceEvent::SKIP_TUTORIAL].get());
    ASSERT_TRUE(skip);
    EXPECT_EQ(std::any_cast<QString>(skip->data()), E::TYPE_SLOTS);
    const auto* analytics = dynamic_cast<const AbstractEvent*>(hint.last[FacebookAppEvent::TUTORIAL_SKIPPED].get());
    ASSERT_TRUE(analytics && analytics->dataAs<QString>());
    EXPECT_EQ(*analytics->dataAs<QString>(), QStringLiteral("openSlotsActionTutorialState"));
}

TEST(SlotsTutorial, TheCutOutOfEachEditionLayoutAndPlayer) {
    EXPECT_EQ(SlotsTutorialOverlayComponent::cutOut(false, true, false), QRectF(1336, 158, 64, 88));
    EXPECT_EQ(SlotsTutorialOverlayComponent::cutOut(false, true, true), QRectF(1336, 158, 64, 88));
    EXPECT_EQ(SlotsTutorialOverlayComponent::cutOut(false, false, true), QRectF(1326, 602, 84, 96));
    EXPECT_EQ(SlotsTutorialOverlayComponent::cutOut(false, false, false), QRectF(1068, 602, 84, 96));
    EXPECT_EQ(SlotsTutorialOverlayComponent::cutOut(true, true, false), QRectF(1324, 158, 72, 72));
    EXPECT_EQ(SlotsTutorialOverlayComponent::cutOut(true, false, true), QRectF(1303, 612, 72, 72));
    EXPECT_EQ(SlotsTutorialOverlayComponent::cutOut(true, false, false), QRectF(1066, 612, 72, 72));
}

class ShotsSlotsHint : public ::testing::TestWithParam<FormFactor> {};

// The hint stands over the lobby with its cut-out on the slots tab; a tap there reaches the tab, which
// opens the slots lobby and finishes the hint; a tap on the shade reaches nothing beneath.
TEST_P(ShotsSlotsHint, TheCutOutStandsOnTheSlotsTabAndLetsItsTapThrough) {
    HintDrive hint(GetParam());
    hint.check();
    auto* overlay = hint.overlay();
    ASSERT_TRUE(overlay && overlay->isVisible());
    TutorialShade* shade = overlay->shade();
    TutorialShade* blocker = overlay->tapBlocker();
    ASSERT_TRUE(shade && blocker);
    ASSERT_EQ(shade->holes().size(), 1u);
    const QRectF hole = shade->holes().front().bounds;
    EXPECT_EQ(hole,
              SlotsTutorialOverlayComponent::cutOut(false, GetParam() == FormFactor::Phone, overlay->isFacebookUser()));
    const QPointF centre = shade->mapToScene(hole.center());
    QQuickItem* tab = hint.drive.driver.find(QStringLiteral("classicSlotsLobbyButton"));
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->mapRectToScene(QRectF(0, 0, tab->width(), tab->height())).contains(centre));
    EXPECT_FALSE(blocker->contains(blocker->mapFromScene(centre)));
    EXPECT_TRUE(blocker->contains(blocker->mapFromScene(centre + QPointF(0, -120))));
    hint.drive.driver.shot(QStringLiteral("slots-hint"));
    // The way out of the tutorial stands clear of the player's avatar.
    QQuickItem* exit = hint.drive.driver.find(QStringLiteral("exitButton"));
    QQuickItem* avatar = hint.drive.driver.find(QStringLiteral("BProfileAvatar"));
    ASSERT_TRUE(exit && avatar);
    EXPECT_FALSE(exit->mapRectToScene(exit->boundingRect()).intersects(avatar->mapRectToScene(avatar->boundingRect())));
    // In every language it stands whole in the window and beside PLAY, not over it.
    QQuickItem* play = hint.drive.driver.find(QStringLiteral("playButton"));
    ASSERT_TRUE(play);
    const QRectF window(QPointF(0, 0), hint.drive.driver.window()->size());
    for (const QString& locale : gameLocales()) {
        hint.drive.driver.useLocale(locale);
        hint.drive.driver.advance(300);
        const QRectF way = exit->mapRectToScene(exit->boundingRect());
        EXPECT_TRUE(window.contains(way)) << locale.toStdString();
        // The prompt's lines stand whole in its plate (the Russian four ran over its top and bottom).
        auto* prompt = qobject_cast<PaintedLabel*>(hint.drive.driver.find(QStringLiteral("contentLabel")));
        ASSERT_TRUE(prompt);
        // Lines run over a box they are centred in leave their ink on both its first and last rows.
        const QImage drawn = prompt->render(1);
        const QRect ink = inkBounds(drawn, 0);
        EXPECT_FALSE(ink.top() <= 0 && ink.bottom() >= drawn.height() - 1)
            << locale.toStdString() << ": \"" << prompt->text().toStdString() << "\" inked from " << ink.top() << " to "
            << ink.bottom() << " of " << drawn.height();
        EXPECT_FALSE(way.intersects(play->mapRectToScene(play->boundingRect())))
            << locale.toStdString() << ": the way out from " << way.left() << " to " << way.right() << ", PLAY from "
            << play->mapRectToScene(play->boundingRect()).left();
    }
    hint.drive.driver.useLocale(QStringLiteral("en_US"));
    hint.drive.driver.advance(300);

    // The shade keeps its taps; the cut-out hands them to the tab.
    hint.drive.driver.tapAt(centre + QPointF(-200, -200));
    auto lobbies = hint.drive.get<ILobbyModel>();
    EXPECT_FALSE(lobbies->inClassicSlotsLobby());
    EXPECT_EQ(hint.config()->tutorialStep(), 1);
    hint.drive.driver.tapAt(centre);
    hint.drive.driver.advance(100);
    EXPECT_TRUE(lobbies->inClassicSlotsLobby());
    EXPECT_EQ(hint.count(ServiceEvent::COMPLETE_TUTORIAL), 1);
    EXPECT_EQ(hint.count(E::SLOTS_FINISH), 1);
    EXPECT_FALSE(overlay->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsSlotsHint, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
