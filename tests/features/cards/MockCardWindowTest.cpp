// The developer card panel: carried only by a build that switches it on, and each control acting
// on the client's models and nothing else.

#include "CardsFixture.h"

#include "core/config/BuildConstants.h"
#include "core/contracts/ILevelModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/StartupEvent.h"
#include "core/records/AchievementReceivedDTO.h"
#include "core/records/CardNumberVO.h"
#include "core/records/RoundResultDTO.h"
#include "features/cards/views/MockCardItemGroup.h"
#include "features/cards/views/MockCardWindowComponent.h"
#include "platform/ErrorBarrier.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Starts the client with the developer card panel switched on, works its controls and reads the
// client's models to see what arrived. The panel is found by its object name, and the lookup gives
// null when the build does not carry it, which is why the tests assert it before use. Some
// controls are tapped on the screen and others are called as handlers directly. The build switch
// has to be in place before the driver starts, since the shipped setting leaves the panel out.
MockCardWindowComponent* panelOf(Driver& driver) {
    return qobject_cast<MockCardWindowComponent*>(driver.find(QStringLiteral("mockCardWindow")));
}

TEST(MockCardWindow, OnlyABuildWithItsSwitchCarriesThePanel) {
    {
        // The inner block ends this driver before the switch is changed and a second one starts.
        Driver driver;
        driver.start();
        EXPECT_FALSE(panelOf(driver));
    }
    BuildSwitches switches = BuildSwitches::shipped();
    switches.features.developerCardPanel = true;
    // Placed before the second driver, so that the client is built and started with the switch on.
    BuildSwitches::Override on(switches);
    Driver driver;
    driver.start();
    EXPECT_TRUE(panelOf(driver));
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

class MockPanel : public ::testing::Test {
protected:
    // Members are built in the order they are declared: the switches, then the override, then the
    // driver. Moving the driver above the override would build it under the shipped switches.
    // Destruction runs the other way, so the driver goes while the override still holds.
    MockPanel() : switches(withPanel()), on(switches) {
        driver.start();
        driver.advance(1000);
        panel = panelOf(driver);
    }
    static BuildSwitches withPanel() {
        BuildSwitches switches = BuildSwitches::shipped();
        switches.features.developerCardPanel = true;
        return switches;
    }
    template <class T>
    std::shared_ptr<T> get() {
        return driver.app().context().injector().get<T>();
    }

    BuildSwitches switches;
    BuildSwitches::Override on;
    Driver driver;
    MockCardWindowComponent* panel = nullptr;
};

TEST_F(MockPanel, ThePowerUpAndCurrencyStepsReachTheModels) {
    ASSERT_TRUE(panel);
    int updates = 0;
    auto hook = driver.app().context().bus().on(ModelUpdateEvent::POWERUP_MODEL, [&](const EventPtr&) { ++updates; });
    const QStringList& names = MockCardWindowComponent::powerupSteppers();
    // The steppers get 1, 2, 3 and so on in the order of the names, so a value landing in the
    // wrong model field is noticed.
    for (int i = 0; i < names.size(); ++i) panel->setStepper(names[i], i + 1);
    driver.tap(QStringLiteral("updateClient"));
    auto powerups = get<IPowerupModel>();
    EXPECT_EQ(powerups->singleDaubCount(), 1);
    EXPECT_EQ(powerups->treasureChestCount(), 5);
    EXPECT_EQ(powerups->doublePayoutCount(), 7);
    // The total is the sum of 1 to 7, which is 28.
    EXPECT_EQ(powerups->powerupCount(), 28);
    // One tap writes all the counts but announces the model once, not once per power-up.
    EXPECT_EQ(updates, 1);
    panel->onPowerupClear();
    EXPECT_EQ(panel->stepper(QStringLiteral("stepperDoubleXP")), 0);

    // One tap on the arrow moves the coins by 100; the other values are set directly.
    driver.tap(QStringLiteral("stepperCoinsUp"));
    EXPECT_EQ(panel->stepper(QStringLiteral("stepperCoins")), 100);
    panel->setStepper(QStringLiteral("stepperTokens"), 40);
    panel->setStepper(QStringLiteral("stepperKeys"), 3);
    panel->setStepper(QStringLiteral("stepperXP"), 1200);
    panel->onCurrencyUpdate();
    auto profile = get<IProfileModel>();
    EXPECT_EQ(profile->coin(), 100);
    EXPECT_EQ(profile->token(), 40);
    EXPECT_EQ(profile->keys(), 3);
    EXPECT_EQ(profile->xp(), 1200);
    // The experience has to reach two models, the profile and the level model, or the two would
    // disagree.
    EXPECT_EQ(get<ILevelModel>()->totalXP(), 1200);
    panel->onCurrencyClear();
    EXPECT_EQ(panel->stepper(QStringLiteral("stepperXP")), 0);
}

TEST_F(MockPanel, TheSampleCardTheFakeResultAndTheTestEvents) {
    ASSERT_TRUE(panel);
    auto cards = get<IGameCardsModel>();
    // The reset leaves exactly one card in the model, asserted because front() on an empty list is
    // undefined.
    panel->onResetClick();
    ASSERT_EQ(cards->cards().size(), 1u);
    const auto card = cards->cards().front();
    for (qint32 number : {4, 14, 11, 8, 2, 23, 30, 35, 31, 57, 52, 68, 73}) EXPECT_TRUE(card->hasNumber(number));
    EXPECT_FALSE(card->hasNumber(1));

    panel->onClick();
    const auto result = get<IGameRoomModel>()->roundResultDTO();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->xp, 17);
    EXPECT_EQ(result->coin, 590);
    EXPECT_EQ(result->token, 5);
    EXPECT_EQ(result->keys, 5);
    // The ranks are compared as a whole list, so their order and number count too.
    EXPECT_EQ(result->rankArray, (std::vector<BingoRank>{{1}, {45}, {61}, {80}}));

    std::vector<QString> seen;
    std::vector<Subscription> hooks;
    QString achievementName;
    // The order here matches the order of the three button calls below, since the recorded list is
    // compared with it as it stands.
    const QStringList types{AMQPEvent::ACHIEVEMENT_RECEIVED, StartupEvent::SHOW_WELCOME_POPUP, BGameEvent::OPEN_CHESTS};
    for (const QString& type : types)
        hooks.push_back(driver.app().context().bus().on(type, [&](const EventPtr& event) {
            seen.push_back(event->type());
            if (event->type() != AMQPEvent::ACHIEVEMENT_RECEIVED) return;
            // The payload is unpacked step by step. If it is absent or of another type, the name
            // stays empty and the comparison below fails, instead of the test crashing.
            const auto* record = std::static_pointer_cast<AMQPEvent>(event)->dataAs<std::shared_ptr<DTO>>();
            const auto achievement = record ? std::dynamic_pointer_cast<AchievementReceivedDTO>(*record) : nullptr;
            if (achievement) achievementName = achievement->name;
        }));
    panel->onAchievementButton();
    panel->onWelcomeDialogButton();
    driver.tap(QStringLiteral("testButton"));
    EXPECT_EQ(seen, std::vector<QString>(types.begin(), types.end()));
    EXPECT_EQ(achievementName, QStringLiteral("New Kid on the Block"));

    // The intentional error goes to the uncaught-error handling, and the client goes on.
    driver.expectProblem(MockCardWindowComponent::INTENTIONAL_ERROR);
    guard(QStringLiteral("qml"), [this] { panel->onThrowExceptionButton(); });
    // The call is a toggle: the first brings the mute button up and the second takes it away,
    // which is checked after 50 ms.
    panel->onAMQPMuting();
    EXPECT_TRUE(driver.find(QStringLiteral("amqpMuteButton")));
    panel->onAMQPMuting();
    driver.advance(50);
    EXPECT_FALSE(driver.find(QStringLiteral("amqpMuteButton")));
}

TEST_F(MockPanel, TheSquareFormWritesItsRecordAndResetsIt) {
    ASSERT_TRUE(panel);
    auto* form = panel->skin() ? panel->skin()->findChild<MockCardItemGroup*>() : nullptr;
    ASSERT_TRUE(form);
    // No power-up kind is chosen at first, shown as -1. Two steps forward from there give the 1011
    // expected below.
    EXPECT_EQ(form->kind(), -1);
    form->setNumber(23);
    form->setDaubed(true);
    form->setValid(true);
    form->nextKind();
    form->nextKind();
    form->setXp(10);
    form->setCoins(50);
    // The values set so far belong to the form; this tap writes them into its cell, which is read
    // next.
    driver.tap(QStringLiteral("syncButton"));
    const auto cell = form->cell();
    EXPECT_EQ(cell->number(), 23);
    EXPECT_TRUE(cell->daubed());
    EXPECT_TRUE(cell->validDaub());
    EXPECT_EQ(cell->powerupKind(), 1011);
    EXPECT_EQ(cell->xp(), 10);
    EXPECT_EQ(cell->coins(), 50);
    // The reset goes through to the cell as well: its daub is removed and its kind is back at -1,
    // without another sync.
    form->resetButton();
    EXPECT_FALSE(cell->daubed());
    EXPECT_EQ(cell->powerupKind(), -1);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

}  // namespace
