// Pictures of the achievements and level-up frames of the end-of-game popup, the level-up popup
// and the ways-to-win popup; the end of a round, its rules and the level-up popup again in French
// and Russian.

#include "LevelUpFixture.h"

#include "app/Main.h"
#include "core/contracts/IAchievementsQueueModel.h"
#include "core/contracts/ILevelUpQueueModel.h"
#include "features/rewards/views/LevelUpPopupComponent.h"
#include "features/startup/views/BingoPreloader.h"
#include "support/Finger.h"
#include "support/LocaleShots.h"
#include "ui/labels/PaintedLabel.h"
#include "ui/popups/PopupLayer.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Each test builds its own EndOfGame for the form factor, fills the queues it needs, and only then
// calls toNextFrame.
class ShotsLevelUp : public ::testing::TestWithParam<FormFactor> {
protected:
    // A lost round, and the celebration left for the next frame.
    static void toNextFrame(EndOfGame& f) {
        // No treasure chests are awarded, so the continue button alone leads on from the
        // celebration.
        f.evaluate({{"award", {{"xp", 80}, {"coins", 120}, {"tokens", 1}, {"treasureChests", 0}}},
                    {"ranks", Json::object()},
                    {"user", {{"coins", 1300}, {"tokens", 40}, {"keys", 0}, {"xp", 620}}}});
        f.driver.advance(2500);
        f.driver.tap(QStringLiteral("continueButton"));
        // Lets the tap take effect; the callers add their own wait for the next frame, such as
        // 1500 more for the achievements.
        f.driver.advance(100);
    }
    static void expectClean(EndOfGame& f) {
        // The problems are joined into the failure text. The tests call this last, so that it
        // covers every step before it.
        EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
    }
};

TEST_P(ShotsLevelUp, RoundAchievements) {
    EndOfGame f(GetParam());
    auto queue = f.get<IAchievementsQueueModel>();
    // Queued before the round ends, so that the records are waiting when the celebration is left.
    // An explicit {} passes a null Json, not the empty object of the default argument, so missing
    // awards are covered in that form.
    queue->add(achievement(1, {{"tokens", 5}}, {}, 0.42));
    queue->add(achievement(2, {{"coins", 250}}, {}, 0.42));
    // The one record of the five whose award is daily and not one-time.
    queue->add(achievement(3, {}, {{"coins", 50}}, 0.42));
    queue->add(achievement(4, {{"coins", 100}}, {}, 0.42));
    queue->add(achievement(5, {{"tokens", 2}}, {}, 0.42));
    toNextFrame(f);
    f.driver.advance(1500);
    EXPECT_FALSE(f.driver.shot(QStringLiteral("round-achievements")).isNull());
    f.expectAtItsOwnSize();
    for (const char* locale : {"en_US", "ru_RU", "fr_FR"}) {
        // The frame stays open while the language changes, so this tries laying it out again, not
        // building it afresh.
        f.driver.switchLanguage(QString::fromLatin1(locale), QStringLiteral("round achievements"));
        f.expectRibbonClearOfTheFrame(locale);
    }
    // Each of the five reads on both layouts: its name and award 12 px or more, drawn whole.
    expectReadableAndPressableInLanguages(
        f.driver, [&f] { return f.driver.find(QStringLiteral("frameHolder")); }, "round achievements",
        QStringLiteral("round-achievements"));
    expectClean(f);
}

TEST_P(ShotsLevelUp, LevelUp) {
    EndOfGame f(GetParam());
    // The levels 6 and 9 match the two level-ups below, first the frame's and then the popup's;
    // the first room is already unlocked.
    rooms(*f.get<ILobbyModel>(), Json::array({{{"realId", 101}, {"level", 1}, {"unlocked", true}},
                                              {{"realId", 104}, {"level", 6}, {"name", "Paris"}, {"key", "paris"}},
                                              {{"realId", 105}, {"level", 9}, {"name", "Tokyo"}, {"key", "tokyo"}}}));
    // This level-up goes through the queue and shows as a frame of the round; the later one
    // travels inside an event and needs no round.
    f.get<ILevelUpQueueModel>()->add(levelUp(6, 500, 6));
    toNextFrame(f);
    f.driver.advance(1800);
    EXPECT_FALSE(f.driver.shot(QStringLiteral("level-up")).isNull());
    f.expectAtItsOwnSize();
    // Continue closes the frame; the popup of a level-up outside the round comes next.
    f.driver.tap(QStringLiteral("continueButton"));
    f.driver.advance(100);
    // Puts the profile one level below the 9 that the event brings.
    f.profile()->setLevel(8);
    f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_LEVEL_UP_POPUP, levelUp(9, 650, 6)));
    f.driver.advance(1800);
    EXPECT_FALSE(f.driver.shot(QStringLiteral("level-up-popup")).isNull());
    expectClean(f);
}

// The rules are asked for from the lobby or a room, never over the loading page: nothing of it
// ("Loading…") peeks out under the popup.
void expectNoLoadingPage(EndOfGame& f) {
    const startup::BingoPreloader* loading = f.driver.app().main()->preloader();
    // A missing preloader passes just as a hidden one does.
    EXPECT_FALSE(loading && loading->isVisible()) << "the loading page shows under the rules";
}

TEST_P(ShotsLevelUp, WaysToWin) {
    EndOfGame f(GetParam());
    // Must come before the event, or the popup would open over the loading page and the check
    // below would fail.
    f.driver.leaveLoading();
    f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::WAYS_TO_WIN));
    f.driver.advance(600);
    expectNoLoadingPage(f);
    EXPECT_FALSE(f.driver.shot(QStringLiteral("ways-to-win")).isNull());
    // The three rules read at one size in every language, a long one on two lines rather than
    // smaller, and all of them above the button.
    for (const char* locale : {"en_US", "fr_FR", "ru_RU", "es_ES", "pt_BR"}) {
        f.driver.switchLanguage(QString::fromLatin1(locale), QStringLiteral("ways to win"));
        // Found again after each switch, so that the positions compared are those of the current
        // language.
        QQuickItem* button = f.driver.find(QStringLiteral("continueButton"));
        ASSERT_NE(button, nullptr);
        for (const char* rule : {"ways_to_win_daubLabel", "ways_to_win_callLabel", "ways_to_win_bad_callLabel"}) {
            // The cast gives null both for a missing item and for one of another type, and the
            // assertion then ends the test before the label is used.
            auto* label = qobject_cast<PaintedLabel*>(f.driver.find(QString::fromLatin1(rule)));
            ASSERT_NE(label, nullptr) << rule;
            // Equal sizes mean that the label was not shrunk to fit its text.
            EXPECT_EQ(label->shownFontSize(), label->fontSize()) << locale << " " << rule;
            // Screen y grows downwards, so a rule's bottom may touch the button's top but not pass
            // it.
            EXPECT_LE(onScreen(label).bottom(), onScreen(button).top()) << locale << " " << rule;
        }
    }
    // Measured on the phone alone. The lambda looks the popup's lines up at each call and takes
    // their parent, so linesGroup must exist whenever it runs.
    if (GetParam() == FormFactor::Phone)
        expectReadableAndPressableInLanguages(
            f.driver, [&f] { return f.driver.find(QStringLiteral("linesGroup"))->parentItem(); }, "ways to win");
    expectClean(f);
}

// Runs each test twice, under names ending in "phone" or "tablet". Any further form factor would
// also be named "tablet", and test names must be unique.
INSTANTIATE_TEST_SUITE_P(Shots, ShotsLevelUp, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

// The parameter brings the form factor and the locale together, and its named() tells the pictures
// of one run from another's.
class ShotsEndOfRoundLocales : public ::testing::TestWithParam<LocaleShot> {};

TEST_P(ShotsEndOfRoundLocales, CelebrationChestsAndLevelUp) {
    EndOfGame f(GetParam().formFactor);
    // Set before the round is evaluated, so the frames are built in this language and not switched
    // while open.
    f.driver.useLocale(QString::fromLatin1(GetParam().locale));
    rooms(*f.get<ILobbyModel>(), Json::array({{{"realId", 101}, {"level", 1}, {"unlocked", true}},
                                              {{"realId", 104}, {"level", 6}, {"name", "Paris"}, {"key", "paris"}}}));
    // Waits in the queue through the celebration and the chests, and shows only after the chests'
    // continue button.
    f.get<ILevelUpQueueModel>()->add(levelUp(6, 500, 6));
    // Four keys, matched by the four chest answers given below.
    f.profile()->setKeys(4);
    f.evaluate(wonRound(5));
    f.driver.advance(4000);
    EXPECT_FALSE(f.driver.shot(GetParam().named("celebration")).isNull());
    f.expectRibbonClearOfTheFrame("celebration");
    f.driver.tap(QStringLiteral("openChestsButton"));
    f.driver.advance(1200);
    // Answered only after the chest frame has had time to open; the longer wait that follows lets
    // all four results show before the picture.
    f.answerChests({{{"0", 250}}, {{"1", 3}}, {{"2", 1012}}, {{"2", 1016}}});
    f.driver.advance(4000);
    EXPECT_FALSE(f.driver.shot(GetParam().named("chests")).isNull());
    f.expectRibbonClearOfTheFrame("chests");
    f.driver.tap(QStringLiteral("continueButton"));
    f.driver.advance(1800);
    EXPECT_FALSE(f.driver.shot(GetParam().named("level-up")).isNull());
    f.expectRibbonClearOfTheFrame("level-up");
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

TEST_P(ShotsEndOfRoundLocales, TheWaysToWin) {
    EndOfGame f(GetParam().formFactor);
    f.driver.useLocale(QString::fromLatin1(GetParam().locale));
    f.driver.leaveLoading();
    f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::WAYS_TO_WIN));
    f.driver.advance(600);
    expectNoLoadingPage(f);
    EXPECT_FALSE(f.driver.shot(GetParam().named("ways-to-win")).isNull());
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

// The level-up popup of a level reached outside a round.
TEST_P(ShotsEndOfRoundLocales, TheLevelUpPopup) {
    EndOfGame f(GetParam().formFactor);
    f.driver.useLocale(QString::fromLatin1(GetParam().locale));
    rooms(*f.get<ILobbyModel>(), Json::array({{{"realId", 101}, {"level", 1}, {"unlocked", true}},
                                              {{"realId", 105}, {"level", 9}, {"name", "Tokyo"}, {"key", "tokyo"}}}));
    // As in the other popup test, the profile stands at 8 when the record for level 9 arrives.
    f.profile()->setLevel(8);
    f.driver.leaveLoading();
    f.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::DISPLAY_LEVEL_UP_POPUP, levelUp(9, 650, 6)));
    f.driver.advance(1800);
    EXPECT_FALSE(f.driver.shot(GetParam().named("level-up-popup")).isNull());
    // The popup is found by its type among the layer's children; if there were several, the last
    // would be taken. With none it stays null, and the assertion stops the test before it is
    // measured.
    LevelUpPopupComponent* popup = nullptr;
    for (QQuickItem* item : PopupLayer::layer()->childItems())
        if (auto* shown = qobject_cast<LevelUpPopupComponent*>(item)) popup = shown;
    ASSERT_TRUE(popup);
    // The tablet run takes the picture but skips this measurement.
    if (GetParam().formFactor == FormFactor::Phone) expectReadableAndPressable(popup, "level-up popup");
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

// localeShots() supplies the combinations, and each of the three tests above runs once for every
// one of them.
INSTANTIATE_TEST_SUITE_P(Shots, ShotsEndOfRoundLocales, localeShots(), localeShotName);

}  // namespace
