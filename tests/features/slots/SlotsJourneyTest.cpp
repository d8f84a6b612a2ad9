// The slot machine on the dev server, from the lobby: a machine opens on its own screen, a spin
// lands the reels on the server's grid and leaves the balance at the server's; leaving in the middle
// of a spin starts nothing more, and the next visit finds the same screen with its pictures.
// Pictures of the machine on both layouts.

#include "SlotsFixture.h"
#include "features/lobby/LobbyDrive.h"
#include "support/Finger.h"
#include "support/Languages.h"

#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ISlotsGameModel.h"
#include "core/contracts/ITournamentModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/ApplicationEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/BillboardEvent.h"
#include "core/events/SlotsEvent.h"
#include "core/records/SlotSymbolDTO.h"
#include "core/records/TournamentStatusDTO.h"
#include "core/util/Model.h"
#include "features/lobby/views/CurrencyButton.h"
#include "features/slots/views/BigWinAnimation.h"
#include "features/slots/views/ClassicSlotsAssets.h"
#include "features/slots/views/ClassicSlotsButtons.h"
#include "features/slots/views/ClassicSlotsGpuComponent.h"
#include "features/slots/views/ClassicSlotsScreen.h"
#include "features/slots/views/GpuBetSelector.h"
#include "features/slots/views/GpuValueDisplay.h"
#include "features/slots/views/SlotsAssetLoader.h"
#include "features/slots/views/TournamentStatusDisplay.h"
#include "features/slots/views/WinAnimation.h"
#include "ui/gpu/ScreenNavigator.h"
#include "ui/gpu/kit/GpuImages.h"
#include "ui/gpu/kit/GpuText.h"
#include "ui/gpu/kit/TextureButton.h"
#include "ui/gpu/reels/ReelEngine.h"

#include <gtest/gtest.h>
#include <QPainter>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

class SlotsJourney : public ::testing::TestWithParam<FormFactor> {
protected:
    void SetUp() override {
        SlotsAssetLoader::resetAll();
        // No broker here: the machine's tournament and chat channels are only recorded.
        drive.driver.app().context().injector().mapValue<IBroadcastServer>(std::make_shared<RecordingBroadcast>());
        drive.login(QStringLiteral("Ann_1"));
        account = drive.driver.server().store().account(drive.get<IProfileModel>()->userId().toLongLong());
        ASSERT_TRUE(account);
        drive.get<IProfileModel>()->setCoin(qint32(account->coins));
        // The first level's figures, as the login's level table gives them.
        auto level = drive.get<ILevelModel>();
        level->setCurrentLevel(1);
        level->setCurrentXPProgress(120);
        level->setCurrentLevelXP(0);
        level->setNextLevelXP(500);
        level->setNextLevelPercent(24);
        drive.get<IProfileModel>()->dispatchModelUpdated();
        spins = drive.bus().on(SlotsEvent::START_SPIN, [this](const EventPtr&) { ++started; });
    }

    // Opens the first machine of the slots lobby and waits for its reels.
    ClassicSlotsScreen* openMachine() {
        if (drive.driver.find(QStringLiteral("classicSlotsLobbyButton")))
            drive.driver.tap(QStringLiteral("classicSlotsLobbyButton"));
        drive.driver.tap(QStringLiteral("item0"));
        for (int i = 0; i < 40 && !(screen() && screen()->hasFullView()); ++i) drive.driver.advance(250);
        return screen();
    }
    ClassicSlotsScreen* screen() { return ClassicSlotsGpuComponent::gpuScreen(); }
    qint64 serverCoins() {
        return drive.driver.server().store().account(drive.get<IProfileModel>()->userId().toLongLong())->coins;
    }
    QString shown(int reel, int row) {
        Reel* view = screen()->reelMatrix()->reel(reel);
        return screen()->strips()[std::size_t(reel)].names.value(view->rowPosition(row));
    }

    LobbyDrive drive{GetParam()};
    std::optional<devserver::Account> account;
    Subscription spins;
    int started = 0;
};

TEST_P(SlotsJourney, ASpinLandsOnTheServersGridAndTheBalanceIsTheServers) {
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine);
    ASSERT_TRUE(machine->hasFullView());
    auto model = drive.get<ISlotsGameModel>();
    EXPECT_EQ(model->reels().size(), 3u);
    // Taken with the bar's counts at rest: no change still falling from the coins over the marquee.
    const auto counting = [this] {
        int running = 0;
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (auto* counter = qobject_cast<CurrencyButton*>(item); counter && counter->animationIsRunning())
                ++running;
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(drive.driver.window()->contentItem());
        return running;
    };
    for (int i = 0; i < 40 && counting() > 0; ++i) drive.driver.advance(250);
    EXPECT_EQ(counting(), 0) << "a count is running in the bar";
    drive.driver.shotInLanguages("slots");
    // The chat stands on the screen beside the cabinet, not past its edge.
    QQuickItem* chat = drive.driver.find(QStringLiteral("chatComponent"));
    ASSERT_TRUE(chat);
    const QRectF chatArea = chat->mapRectToScene(QRectF(0, 0, chat->width(), chat->height()));
    EXPECT_GE(chatArea.left(), 0);
    EXPECT_LE(chatArea.right(), drive.driver.window()->width());
    EXPECT_LE(chatArea.bottom(), drive.driver.window()->height());

    const qint64 before = serverCoins();
    drive.driver.tap(QStringLiteral("spinButton"));
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(machine->isSpinning());
    // The bet leaves the balance shown at once.
    EXPECT_EQ(drive.get<IProfileModel>()->coin(), before - qint64(model->currentBetAmount()));
    drive.driver.advance(5000);
    ASSERT_FALSE(machine->isSpinning());
    const auto grid = model->currentState();
    ASSERT_EQ(grid.size(), 3u);
    for (int reel = 0; reel < 3; ++reel)
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(shown(reel, row), grid[std::size_t(reel)][std::size_t(row)]->name) << reel << "," << row;
    // After the win (if any) has played, the balance is the server's.
    drive.driver.advance(6000);
    EXPECT_EQ(drive.get<IProfileModel>()->coin(), serverCoins());
    drive.driver.shot("slots-spun");
}

// Every word on the machine is the bundle's, in the language just chosen, on either face of a
// button; the faces themselves are pictures without words.
TEST_P(SlotsJourney, TheMachinesCaptionsFollowTheLanguage) {
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine);
    const auto captions = [machine] {
        return QStringList{machine->spinButton()->caption(),   machine->autoSpinButton()->caption(),
                           machine->maxBetButton()->caption(), machine->paysButton()->caption(),
                           machine->betCaption()->text(),      machine->payoutCaption()->text()};
    };
    EXPECT_EQ(captions(), (QStringList{"SPIN", "AUTO\nSPIN", "MAX\nBET", "PAYS", "BET", "PAYOUT"}));
    drive.driver.useLocale(QStringLiteral("fr_FR"));
    EXPECT_EQ(captions(), (QStringList{"LANCER", "LANCER\nAUTO", "MISE\nMAX", "GAINS", "MISE", "GAIN"}));
    drive.driver.tap(QStringLiteral("autoSpinButton"));
    EXPECT_EQ(machine->autoSpinButton()->caption(), "ARRÊTER\nAUTO");
    drive.driver.useLocale(QStringLiteral("ru_RU"));
    EXPECT_EQ(machine->autoSpinButton()->caption(), "СТОП\nАВТО");
    drive.driver.tap(QStringLiteral("autoSpinButton"));
    drive.driver.advance(6000);
    machine->spinButton()->setCurrentState(ClassicSlotsSpinButton::STOP);
    EXPECT_EQ(machine->spinButton()->caption(), "СТОП");
    machine->spinButton()->resetState();
    EXPECT_EQ(machine->spinButton()->caption(), "КРУТИТЬ");
}

// The reels stand in the middle of the cabinet, the chat beside the cabinet rather than on it, and
// on a phone every control is at least 40 units high under a finger.
TEST_P(SlotsJourney, TheReelsStandInTheMiddleOfTheCabinetAndEveryControlTakesAFinger) {
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine);
    const auto onScene = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    // The cabinet's extent across the middle row of the reels: where its picture is opaque.
    GpuImage* cabinet = machine->background();
    const QImage art = cabinet->texture().image();
    const int row = 318;
    int left = -1, right = -1;
    for (int x = 0; x < art.width(); ++x)
        if (qAlpha(art.pixel(x, row)) > 0) {
            if (left < 0) left = x;
            right = x;
        }
    ASSERT_GE(left, 0);
    const QRectF body = cabinet->mapRectToScene(QRectF(left, row, right + 1 - left, 1));
    EXPECT_NEAR(onScene(machine->reelOverlay()).center().x(), body.center().x(), 2);
    QQuickItem* chat = drive.driver.find(QStringLiteral("chatComponent"));
    ASSERT_TRUE(chat);
    EXPECT_LE(onScene(chat).right(), body.left());
    if (GetParam() != FormFactor::Phone) return;
    for (QQuickItem* control : std::initializer_list<QQuickItem*>{machine->spinButton(), machine->autoSpinButton(),
                                                                  machine->maxBetButton(), machine->paysButton()})
        EXPECT_GE(onScene(control).height(), 40) << control->objectName().toStdString();
    // The bet's face is lower; a finger just above or below it still finds it.
    GpuBetSelector* bet = machine->betSelector();
    const QRectF face = onScene(bet);
    EXPECT_LT(face.height(), 40);
    EXPECT_TRUE(bet->contains(bet->mapFromScene({face.center().x(), face.center().y() - 19.5})));
    EXPECT_TRUE(bet->contains(bet->mapFromScene({face.center().x(), face.center().y() + 19.5})));
    // Its list's rows take a finger too, and the list opens whole inside the window, above the face.
    drive.driver.tapAt(face.center());
    ASSERT_TRUE(bet->isListOpen());
    QQuickItem* list = bet->findChild<QQuickItem*>(QStringLiteral("pickerListPopup"));
    ASSERT_TRUE(list);
    const QRectF shownList = onScene(list);
    EXPECT_GE(shownList.top(), 0);
    EXPECT_LE(shownList.bottom(), face.top());
    const auto rows = bet->rows();
    ASSERT_FALSE(rows.empty());
    for (ListItemRenderer* each : rows) EXPECT_GE(onScene(each).height(), 40) << each->objectName().toStdString();
    // A row in view is picked by a tap on it.
    ListItemRenderer* last = nullptr;
    for (ListItemRenderer* each : rows)
        if (onScene(each).bottom() <= shownList.bottom() && each->itemEnabled()) last = each;
    ASSERT_TRUE(last);
    const qint32 value = last->data().value(QStringLiteral("value")).toInt();
    drive.driver.tapAt(onScene(last).center());
    EXPECT_FALSE(bet->isListOpen());
    EXPECT_EQ(qint64(machine->slotsGameModel()->currentBetAmount()), value);
}

// On a phone the machine's own captions read at 12 px or more in the languages whose words run
// longest and widest: the bar's experience, the bet's and the payout's captions, and the tournament
// panel, waiting for the next tournament and then running with its pot and leaders.
TEST_P(SlotsJourney, OnAPhoneTheMachinesCaptionsAndTheTournamentPanelRead) {
    if (GetParam() != FormFactor::Phone) GTEST_SKIP() << "the floor is the phone's";
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine);
    TournamentStatusDisplay* panel = machine->tournamentPanel();
    ASSERT_TRUE(panel && panel->isVisible());
    const auto expectCaptionsRead = [&](const std::string& where) {
        for (const QString& name : {QStringLiteral("slotsXpLabel"), QStringLiteral("slotsLevelLabel")}) {
            QQuickItem* label = drive.driver.find(name);
            ASSERT_TRUE(label) << name.toStdString();
            EXPECT_GE(shownPixelSize(label), 11.99) << where << ": " << name.toStdString();
        }
        for (GpuText* caption : {machine->betCaption(), machine->payoutCaption()})
            EXPECT_GE(caption->shownFontSize() * onScreen(caption).height() / caption->height(), 11.99)
                << where << ": \"" << caption->text().toStdString() << "\"";
    };
    const auto expectAllRead = [&](const char* what) {
        expectReadableAndPressableInLanguages(
            drive.driver, [panel] { return panel; }, what);
        for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("ru_RU"), QStringLiteral("fr_FR")}) {
            drive.driver.switchLanguage(locale, QString::fromLatin1(what));
            expectCaptionsRead(std::string(what) + " in " + locale.toStdString());
        }
        drive.driver.switchLanguage(QStringLiteral("en_US"), QString::fromLatin1(what));
    };
    expectAllRead("the waiting panel");

    auto tournament = drive.get<ITournamentModel>();
    tournament->setIsInitialized(true);
    tournament->addPlayers(
        Json::array({{{"id", "a"}, {"name", "Mina"}, {"avatarUrl", ""}, {"place", 0}, {"points", 105}},
                     {{"id", "b"}, {"name", "Otto"}, {"avatarUrl", ""}, {"place", 0}, {"points", 98}},
                     {{"id", "c"}, {"name", "Lucie"}, {"avatarUrl", ""}, {"place", 0}, {"points", 64}}}));
    drive.bus().dispatchNew<AMQPEvent>(
        AMQPEvent::TOURNAMENT_STATUS,
        makeDTO<TournamentStatusDTO>(Json{{"round", {{"state", "running"}, {"timeLeft", 754}}},
                                          {"rewards", {{{"coins", 6000}}, {{"coins", 2500}}}}}));
    machine->updateTournament(*tournament);
    drive.driver.advance(300);
    ASSERT_EQ(panel->leaderboardItems().size(), 3);
    drive.driver.shotInLanguages("slots-tournament-running");
    expectAllRead("the running panel");
}

// The names over the bet's and the payout's boxes read no smaller than the captions of the deck's
// buttons beside them, on both layouts and in every language.
TEST_P(SlotsJourney, TheBoxesNamesReadAsLargeAsTheButtonsBesideThem) {
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine);
    const auto scaleOf = [](QQuickItem* item) { return onScreen(item).height() / item->height(); };
    for (const QString& locale : gameLocales()) {
        drive.driver.switchLanguage(locale, QStringLiteral("the slot machine in ") + locale);
        double smallest = 1e9;
        for (TextureButton* button : {machine->paysButton(), machine->maxBetButton()})
            smallest = std::min(smallest, button->shownCaptionSize() * scaleOf(button));
        for (GpuText* caption : {machine->betCaption(), machine->payoutCaption()}) {
            const double shown = caption->shownFontSize() * scaleOf(caption);
            EXPECT_GE(shown, smallest - 0.5) << locale.toStdString() << ": \"" << caption->text().toStdString()
                                             << "\" at " << shown << " beside buttons at " << smallest;
        }
    }
}

// The cabinet stands whole in the window below the top bar, the bar's home button whole inside the
// window, and the balance's change label, which rises over the machine, inside the cabinet.
TEST_P(SlotsJourney, TheCabinetStandsBelowTheBarAndTheBarsButtonsInsideTheWindow) {
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine);
    const auto onScene = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    QQuickItem* bar = drive.driver.find(QStringLiteral("slotsBar"));
    ASSERT_TRUE(bar);
    const double barBottom = onScene(bar).bottom();
    const QRectF window(0, 0, drive.driver.window()->width(), drive.driver.window()->height());
    // The cabinet's box: where its picture is opaque.
    GpuImage* cabinet = machine->background();
    const QImage art = cabinet->texture().image();
    QRect opaque;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            if (qAlpha(art.pixel(x, y)) > 128) opaque |= QRect(x, y, 1, 1);
    ASSERT_FALSE(opaque.isEmpty());
    const QRectF body = cabinet->mapRectToScene(QRectF(opaque));
    // On either layout (the phone's deck buttons a finger high all the same, as the test above has it).
    EXPECT_GE(body.top(), barBottom);
    EXPECT_TRUE(window.contains(body)) << body.x() << "," << body.y() << " " << body.width() << "x" << body.height();
    // The home and settings buttons clear of the window's edge by a margin, and so drawn whole, a
    // finger high.
    for (const char* name : {"slotsBackButton", "slotsSettingButton"}) {
        QQuickItem* button = drive.driver.find(QString::fromLatin1(name));
        ASSERT_TRUE(button) << name;
        EXPECT_TRUE(window.adjusted(2, 2, -2, -2).contains(onScene(button))) << name << " " << onScene(button).y();
        EXPECT_GE(onScene(button).height(), 40) << name;
    }
    // The balance's change label, at either end of its rise.
    auto* coins = qobject_cast<CurrencyButton*>(drive.driver.find(QStringLiteral("slotsCoinsButton")));
    ASSERT_TRUE(coins);
    const std::function<QQuickItem*(QQuickItem*)> delta = [&delta](QQuickItem* item) -> QQuickItem* {
        for (QQuickItem* child : item->childItems()) {
            if (child->objectName() == QStringLiteral("currencyDelta")) return child;
            if (QQuickItem* found = delta(child)) return found;
        }
        return nullptr;
    };
    QQuickItem* gain = delta(coins);
    ASSERT_TRUE(gain);
    for (const double y : {CurrencyButton::DELTA_START_Y, CurrencyButton::DELTA_END_Y}) {
        gain->setY(y + coins->deltaDrop());
        const QRectF label = onScene(gain);
        EXPECT_GE(label.top(), barBottom) << y;
        EXPECT_TRUE(body.contains(label)) << y << ": " << label.y();
    }
}

TEST_P(SlotsJourney, LeavingDuringASpinLosesNothingAndStartsNothing) {
    QStringList statuses;
    std::vector<Subscription> watching;
    for (const QString& type : {SlotsEvent::VIEW_INITIALIZING, SlotsEvent::FULL_VIEW_READY, SlotsEvent::VIEW_NOT_READY})
        watching.push_back(drive.bus().on(type, [&statuses, type](const EventPtr&) { statuses << type; }));
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine && machine->hasFullView());
    // Auto spin running, then back to the lobby in the middle of a spin.
    drive.driver.tap(QStringLiteral("autoSpinButton"));
    EXPECT_EQ(started, 1);
    drive.driver.advance(700);
    // What the machine built from its pictures, to be found again on the next visit.
    auto key = [](const GpuTexture& texture) { return texture.image().cacheKey(); };
    SlotsAssetLoader* loader = machine->assetLoader();
    ASSERT_TRUE(loader);
    const qint64 atlas = key(loader->textureAtlas());
    const qint64 overlay = key(machine->reelOverlay()->texture());
    drive.bus().dispatch(std::make_shared<BGameEvent>(BGameEvent::EXIT_ROOM));
    drive.driver.advance(15000);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(machine->isVisible());
    EXPECT_FALSE(drive.get<ISlotsGameModel>()->isAutoSpinRunning());
    EXPECT_EQ(drive.get<IProfileModel>()->coin(), serverCoins());
    EXPECT_EQ(statuses,
              (QStringList{SlotsEvent::VIEW_INITIALIZING, SlotsEvent::FULL_VIEW_READY, SlotsEvent::VIEW_NOT_READY}));
    EXPECT_FALSE(drive.get<IGameRoomModel>()->slotsViewReady());
    // Back in the machine, its reels stand again and it plays.
    // The lobby comes back behind an interstitial advert.
    if (drive.driver.find(QStringLiteral("testAdvertCloseButton")))
        drive.driver.tap(QStringLiteral("testAdvertCloseButton"));
    drive.driver.advance(500);
    // The screen of the first visit is the one shown again, and it plays a spin to its end.
    EXPECT_EQ(openMachine(), machine);
    auto* navigator = AbstractGpuProxyComponent::screenNavigator();
    ASSERT_TRUE(navigator);
    EXPECT_EQ(navigator->screen(ClassicSlotsGpuComponent::SCREEN_ID), machine);
    EXPECT_TRUE(machine->hasFullView());
    EXPECT_TRUE(drive.get<IGameRoomModel>()->slotsViewReady());
    // 15 s in the lobby, hundreds of frames: the kept pictures are the same, none made again. (The background
    // is composed anew on each visit, into the loader's one background texture.)
    EXPECT_EQ(machine->assetLoader(), loader);
    EXPECT_EQ(key(loader->textureAtlas()), atlas);
    EXPECT_EQ(key(machine->background()->texture()), key(loader->backgroundTexture()));
    EXPECT_EQ(key(machine->reelOverlay()->texture()), overlay);
    EXPECT_EQ(key(GpuTexture::load(ClassicSlotsAssets::reelOverlay, 2)), overlay);
    drive.driver.tap(QStringLiteral("spinButton"));
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(machine->isSpinning());
    for (int i = 0; i < 50 && machine->isSpinning(); ++i) drive.driver.advance(100);
    EXPECT_FALSE(machine->isSpinning());
    // The lobby's items stay locked for 3 s after a tap, also for the next application of the run.
    drive.driver.advance(3500);
}

// The first machine with every reel showing one symbol only, so that each spin's outcome is known.
class SlotsOutcomes : public SlotsJourney {
protected:
    void rig(const char* symbol) {
        for (Json& machine : drive.driver.server().editableData().slots["machines"])
            if (machine.value("cityId", 0) == 301)
                for (Json& reel : machine["reels"]) reel = Json(std::vector<std::string>(22, symbol));
    }
    int& count(const QString& type) {
        int& counter = counts[type];
        hooks.push_back(drive.bus().on(type, [&counter](const EventPtr&) { ++counter; }));
        return counter;
    }
    std::map<QString, int> counts;
    std::vector<Subscription> hooks;
};

TEST_P(SlotsOutcomes, AWinCountsUpAndTheNextSpinWaitsForItsLines) {
    rig("Cherry");
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine && machine->hasFullView());
    int& bigWins = count(SlotsEvent::SHOW_BIG_WIN);
    int& ratings = count(BGameEvent::CHECK_FOR_RATING);
    drive.driver.tap(QStringLiteral("spinButton"));
    for (int i = 0; i < 40 && machine->isSpinning(); ++i) drive.driver.advance(100);
    ASSERT_FALSE(machine->isSpinning());
    // Five lines of cherries at 2 a line: 50, under ten bets.
    drive.driver.advance(600);
    EXPECT_EQ(machine->winDisplay()->number(), 50u);
    EXPECT_TRUE(machine->winAnimation()->isPulsing());
    drive.driver.shot("slots-win");
    EXPECT_EQ(bigWins, 0);
    drive.driver.advance(1000);
    EXPECT_EQ(ratings, 1);
    EXPECT_TRUE(machine->paysButton()->isEnabled());
    EXPECT_EQ(drive.get<IProfileModel>()->coin(), serverCoins());
    // The payout shown is grouped again when the language changes while the machine shows.
    machine->winDisplay()->setNumber(12500);
    for (const auto& [locale, shown] :
         {std::pair{"fr_FR", "12\u00a0500"}, std::pair{"es_ES", "12.500"}, std::pair{"en_US", "12,500"}}) {
        drive.driver.useLocale(QString::fromLatin1(locale));
        EXPECT_EQ(machine->winDisplay()->shownText(), QString::fromUtf8(shown)) << locale;
    }
}

TEST_P(SlotsOutcomes, TenBetsAreABigWinWithTheControlsOn) {
    rig("Seven");
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine && machine->hasFullView());
    int& bigWins = count(SlotsEvent::SHOW_BIG_WIN);
    int& ratings = count(BGameEvent::CHECK_FOR_RATING);
    drive.driver.tap(QStringLiteral("spinButton"));
    for (int i = 0; i < 40 && machine->isSpinning(); ++i) drive.driver.advance(100);
    EXPECT_EQ(bigWins, 1);
    EXPECT_TRUE(machine->bigWinAnimation()->isPlaying());
    // The controls come back at the end of the spin, while the big win still plays.
    EXPECT_TRUE(machine->controlsEnabled());
    drive.driver.advance(3000);
    drive.driver.shot("slots-big-win");
    // Its title is the bundle's, drawn anew at a change of language while it plays.
    EXPECT_EQ(machine->bigWinTitleText(), "BIG WIN!");
    const QImage english = machine->bigWinAnimation()->title()->texture().image();
    drive.driver.useLocale(QStringLiteral("fr_FR"));
    EXPECT_EQ(machine->bigWinTitleText(), QStringLiteral("GROS GAIN\u00a0!"));
    EXPECT_NE(machine->bigWinAnimation()->title()->texture().image(), english);
    drive.driver.shot("slots-big-win-fr_FR");
    EXPECT_EQ(ratings, 0);
    drive.driver.advance(2500);
    EXPECT_FALSE(machine->bigWinAnimation()->isPlaying());
    EXPECT_EQ(ratings, 1);
    EXPECT_EQ(drive.get<IProfileModel>()->coin(), serverCoins());
}

TEST_P(SlotsOutcomes, FreeSpinsPlayByThemselvesAndTheBalanceTakesTheServersOnce) {
    rig("Hold");
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine && machine->hasFullView());
    int& syncs = count(BGameEvent::UPDATE_PROFILE_WITH_USER_VO);
    drive.driver.tap(QStringLiteral("spinButton"));
    EXPECT_EQ(started, 1);
    for (int i = 0; i < 40 && machine->isSpinning(); ++i) drive.driver.advance(100);
    // The paid spin won a free spin, which won another: the counter shows what is left.
    EXPECT_GE(drive.get<ISlotsGameModel>()->freeSpinAmount(), 1);
    EXPECT_FALSE(machine->controlsEnabled());
    drive.driver.advance(300);
    drive.driver.shot("slots-free-spins");
    // Swollen to the top of its pulse, the count still stands clear of the bar's corner buttons.
    FreeSpinAnimation* counter = machine->freeSpinAnimation();
    ASSERT_TRUE(counter && counter->isVisible());
    const QRectF text = counter->textField()->mapRectToScene(
        QRectF(0, 0, counter->textField()->width(), counter->textField()->height()));
    const double swell = 1.2 / counter->scale();
    const QRectF swollen(text.center().x() - text.width() * swell / 2, text.center().y() - text.height() * swell / 2,
                         text.width() * swell, text.height() * swell);
    for (const char* name : {"slotsBackButton", "slotsSettingButton"}) {
        QQuickItem* button = drive.driver.find(QString::fromLatin1(name));
        ASSERT_TRUE(button) << name;
        EXPECT_FALSE(swollen.intersects(button->mapRectToScene(QRectF(0, 0, button->width(), button->height()))))
            << name;
    }
    EXPECT_EQ(syncs, 0);
    drive.driver.advance(15000);
    EXPECT_EQ(started, 3);
    EXPECT_EQ(drive.get<ISlotsGameModel>()->freeSpinAmount(), 0);
    EXPECT_EQ(syncs, 1);
    EXPECT_TRUE(machine->controlsEnabled());
    EXPECT_EQ(drive.get<IProfileModel>()->coin(), serverCoins());
}

// Where a text field paints, on the screen: the box around its pixels of some strength, its glow's
// faint rim aside.
QRectF inkOnScreen(GpuText* text) {
    QImage picture(text->size().toSize() * 2, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.scale(2, 2);
        text->paint(&painter);
    }
    const QRect ink = inkBounds(picture, 64);
    if (ink.isEmpty()) return {};
    return text->mapRectToScene(QRectF(ink.x() / 2.0, ink.y() / 2.0, ink.width() / 2.0, ink.height() / 2.0));
}

// The free-spin count stands inside the cabinet's marquee, between the rims of its capsule, through
// its whole pulse and at rest, in every language and for counts of one and many.
TEST_P(SlotsOutcomes, TheFreeSpinCountStandsInsideTheMarquee) {
    rig("Blank");
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine && machine->hasFullView());
    FreeSpinAnimation* counter = machine->freeSpinAnimation();
    ASSERT_TRUE(counter);
    // The capsule's inside in the cabinet picture's own units (the picture is drawn at the design's).
    const bool phone = GetParam() == FormFactor::Phone;
    const QRectF inside = phone ? QRectF(232, 19.5, 556, 28) : QRectF(238, 27.5, 544, 35);
    const QRectF band = machine->background()->mapRectToScene(inside);
    for (const QString& locale : gameLocales()) {
        drive.driver.useLocale(locale);
        for (quint32 count : {1u, 3u}) {
            counter->setSpinsAmount(0);
            counter->setSpinsAmount(count);
            for (int step = 0; step <= 30; ++step) {
                const QRectF ink = inkOnScreen(counter->textField());
                ASSERT_FALSE(ink.isEmpty());
                EXPECT_TRUE(band.contains(ink))
                    << locale.toStdString() << " " << count << " at " << step * 50 << " ms: \""
                    << counter->textField()->text().toStdString() << "\" paints " << ink.left() << ".." << ink.right()
                    << " x " << ink.top() << ".." << ink.bottom() << ", the marquee is " << band.left() << ".."
                    << band.right() << " x " << band.top() << ".." << band.bottom();
                drive.driver.advance(50);
            }
        }
        if (locale == QStringLiteral("en_US") || locale == QStringLiteral("ru_RU") || locale == QStringLiteral("fr_FR"))
            drive.driver.shot(locale == QStringLiteral("en_US") ? QStringLiteral("slots-free-spin-count")
                                                                : QStringLiteral("slots-free-spin-count-") + locale);
    }
    counter->setSpinsAmount(0);
    drive.driver.useLocale(QStringLiteral("en_US"));
}

TEST_P(SlotsOutcomes, AutoSpinLowersTheBetThenStopsAtTheStore) {
    rig("Blank");
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine && machine->hasFullView());
    // 60 coins at a bet of 25 (5 a line): two spins, then the bet drops to 10, then to 5.
    auto account = drive.driver.server().store().account(drive.get<IProfileModel>()->userId().toLongLong());
    account->coins = 60;
    drive.driver.server().store().save(*account);
    drive.get<IProfileModel>()->setCoin(60);
    drive.get<IProfileModel>()->dispatchModelUpdated();
    auto model = drive.get<ISlotsGameModel>();
    model->setCurrentBetAmount(25);
    int& stores = count(BGameEvent::DISPLAY_STORE_POPUP);
    int& wakeLocks = count(ApplicationEvent::REQUEST_WAKE_LOCK);
    std::vector<quint32> bets;
    auto betOf =
        drive.bus().on(SlotsEvent::START_SPIN, [&](const EventPtr&) { bets.push_back(model->currentBetAmount()); });
    drive.driver.tap(QStringLiteral("autoSpinButton"));
    EXPECT_TRUE(model->isAutoSpinRunning());
    EXPECT_EQ(wakeLocks, 1);
    for (int i = 0; i < 120 && stores == 0; ++i) drive.driver.advance(250);
    EXPECT_EQ(bets, (std::vector<quint32>{25, 25, 10}));
    EXPECT_EQ(stores, 1);
    EXPECT_FALSE(model->isAutoSpinRunning());
    EXPECT_EQ(drive.get<IProfileModel>()->coin(), 0);
    EXPECT_EQ(serverCoins(), 0);
}

TEST_P(SlotsOutcomes, AFailedSpinEndsAutoSpinAndItsWakeLock) {
    rig("Blank");
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine && machine->hasFullView());
    auto model = drive.get<ISlotsGameModel>();
    int& faults = count(SlotsEvent::SPIN_FAULT);
    int& releases = count(ApplicationEvent::REMOVE_WAKE_LOCK);
    // The server goes away for good.
    drive.driver.http().setHandler([](const HttpRequest&) {
        return HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("down")};
    });
    drive.driver.tap(QStringLiteral("autoSpinButton"));
    for (int i = 0; i < 40 && faults == 0; ++i) drive.driver.advance(250);
    drive.driver.advance(3000);
    EXPECT_EQ(faults, 1);
    EXPECT_FALSE(model->isAutoSpinRunning());
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(machine->isSpinning());
}

// The space key acts as the spin button only while the button is on and the chat's input has no
// focus; on a device it is listened for once the chat's input has let go of it.
TEST_P(SlotsOutcomes, TheSpaceKeySpinsOnlyWhileTheButtonIsOnAndTheChatHasNoFocus) {
    rig("Blank");
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine && machine->hasFullView());
    drive.driver.key(Qt::Key_Space);
    EXPECT_EQ(started, 0);  // a device listens only after the chat
    drive.bus().dispatchNew<BGameEvent>(BGameEvent::CHAT_FOCUS_OUT);
    drive.driver.key(Qt::Key_Space);
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(machine->isSpinning());
    // The button is off until the result lands: the key starts nothing more.
    drive.driver.key(Qt::Key_Space);
    EXPECT_EQ(started, 1);
    for (int i = 0; i < 40 && machine->isSpinning(); ++i) drive.driver.advance(100);
    ASSERT_FALSE(machine->isSpinning());
    drive.driver.advance(500);
    drive.bus().dispatchNew<BGameEvent>(BGameEvent::CHAT_FOCUS_IN);
    drive.driver.key(Qt::Key_Space);
    EXPECT_EQ(started, 1);
    drive.bus().dispatchNew<BGameEvent>(BGameEvent::CHAT_FOCUS_OUT);
    drive.driver.key(Qt::Key_Space);
    EXPECT_EQ(started, 2);
}

// MAX BET takes the highest bet the balance covers and spins when idle, and only stops auto spin
// while that runs; the low-balance billboard comes when the coins fall below the smallest bet of
// one line, not below the smallest total bet.
TEST_P(SlotsOutcomes, MaxBetSpinsWhenIdleAndOnlyStopsAutoSpinAndTheLowBalanceBillboardFollowsOneLine) {
    rig("Blank");
    ClassicSlotsScreen* machine = openMachine();
    ASSERT_TRUE(machine && machine->hasFullView());
    auto model = drive.get<ISlotsGameModel>();
    const auto setCoins = [this](qint32 coins) {
        auto account = drive.driver.server().store().account(drive.get<IProfileModel>()->userId().toLongLong());
        account->coins = coins;
        drive.driver.server().store().save(*account);
        drive.get<IProfileModel>()->setCoin(coins);
        drive.get<IProfileModel>()->dispatchModelUpdated();
    };
    const auto spinOut = [&] {
        for (int i = 0; i < 40 && machine->isSpinning(); ++i) drive.driver.advance(100);
        drive.driver.advance(500);
    };
    int lowOnCoins = 0;
    hooks.push_back(drive.bus().on(BillboardEvent::TRIGGER, [&lowOnCoins](const EventPtr& event) {
        if (const auto* name = std::any_cast<QString>(&std::static_pointer_cast<BillboardEvent>(event)->data());
            name && *name == BillboardEvent::BILLBOARD_LOW_ON_COIN_BILLBOARD)
            ++lowOnCoins;
    }));
    // Per-line bets 1, 2, 5 and 10 on five lines.
    setCoins(53);
    drive.driver.tap(QStringLiteral("maxBetButton"));
    EXPECT_EQ(model->currentBetAmount(), 50u);
    EXPECT_EQ(started, 1);
    spinOut();
    EXPECT_EQ(drive.get<IProfileModel>()->coin(), 3);
    EXPECT_EQ(lowOnCoins, 0);                  // 3 covers one line of the smallest bet
    EXPECT_EQ(model->currentBetAmount(), 5u);  // nothing is affordable: the lowest bet

    setCoins(1000);
    drive.driver.tap(QStringLiteral("autoSpinButton"));
    EXPECT_EQ(started, 2);
    drive.driver.advance(100);
    ASSERT_TRUE(machine->isSpinning());
    drive.driver.tap(QStringLiteral("maxBetButton"));
    EXPECT_FALSE(model->isAutoSpinRunning());
    EXPECT_EQ(model->currentBetAmount(), 50u);
    spinOut();
    drive.driver.advance(3000);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(machine->autoSpinButton()->currentState(), QStringLiteral("autospin"));

    setCoins(50);
    drive.driver.tap(QStringLiteral("spinButton"));
    EXPECT_EQ(started, 3);
    spinOut();
    EXPECT_EQ(drive.get<IProfileModel>()->coin(), 0);
    EXPECT_EQ(lowOnCoins, 1);
}

INSTANTIATE_TEST_SUITE_P(Shots, SlotsOutcomes, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

INSTANTIATE_TEST_SUITE_P(Shots, SlotsJourney, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
