// One long journey on each layout, by taps on what the player sees: a new guest logs in, collects the
// daily bonus, leaves the welcome, spins the prize wheel, plays two rounds in the room with their
// chests and level-up, buys tokens in the store, spins the slot machine, looks at the profile and the
// settings, logs out, and comes back as a Facebook player. After each step the amounts on the bar
// (the lobby's, the room's, the slot machine's) and the level are the dev server's own. The Facebook
// player sees nothing of the guest: no name, balance or settings.

#include "journeys/RoomPlay.h"

#include "core/contracts/IDPGModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISessionModel.h"
#include "core/records/SessionDTO.h"
#include "features/lobby/views/CurrencyButton.h"
#include "features/promotions/models/DPGStates.h"
#include "features/promotions/views/DPGPopupComponent.h"
#include "features/settings/views/SettingsToggleButtonComponent.h"
#include "features/slots/views/ClassicSlotsGpuComponent.h"
#include "features/slots/views/ClassicSlotsScreen.h"
#include "features/slots/views/SlotsAssetLoader.h"
#include "features/store/views/PackageTabs.h"
#include "support/OutboxChannel.h"
#include "support/Welcome.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QRegularExpression>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

const QString GUEST = QStringLiteral("Ivy_5");

// Every visible item below `item`, the item first.
void walkVisible(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    if (!item || !item->isVisible()) return;
    visit(item);
    for (QQuickItem* child : item->childItems()) walkVisible(child, visit);
}

QQuickItem* visibleChild(QQuickItem* item, const QString& name) {
    QQuickItem* found = nullptr;
    walkVisible(item, [&](QQuickItem* at) {
        if (!found && at != item && at->objectName() == name) found = at;
    });
    return found;
}

// The amount a currency counter shows, read off its label; -1 when it shows none.
qint64 shownAmount(QQuickItem* counter) {
    QQuickItem* label = visibleChild(counter, QStringLiteral("currencyLabel"));
    if (!label) return -1;
    QString digits = label->property("text").toString();
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    bool ok = false;
    const qint64 amount = digits.toLongLong(&ok);
    return ok ? amount : -1;
}

class WholeGame {
public:
    explicit WholeGame(FormFactor formFactor) : formFactor(formFactor), driver(formFactor), play(driver) {
        SlotsAssetLoader::resetAll();
        driver.useDevServer();
        driver.start();
        // The server in memory has no broker: the rooms' and machines' messages come through this.
        channel = OutboxChannel::install(driver);
        driver.advance(2000);
    }

    template <class T>
    std::shared_ptr<T> get() {
        return driver.app().context().injector().get<T>();
    }
    QString userId() {
        const auto session = get<ISessionModel>()->session();
        return session ? session->userId : QString();
    }
    devserver::Account account() { return *driver.server().store().account(userId().toLongLong()); }

    // Lets the counters of the bar finish counting to their last amount.
    void settle() {
        for (int i = 0; i < 40; ++i) {
            bool counting = false;
            walkVisible(driver.window()->contentItem(), [&](QQuickItem* item) {
                if (auto* counter = qobject_cast<CurrencyButton*>(item))
                    counting = counting || counter->animationIsRunning() || counter->pendingCount() > 0;
            });
            if (!counting) return;
            driver.advance(250);
        }
    }

    // The named counters show the server's amounts, and the level shown is the server's.
    // Counters that are not `required` are checked where they show.
    void expectBalances(const char* where, const QStringList& counters, bool required = true) {
        SCOPED_TRACE(where);
        settle();
        const devserver::Account server = account();
        for (const QString& name : counters) {
            QQuickItem* counter = driver.find(name);
            if (!counter && !required) continue;
            ASSERT_NE(counter, nullptr) << name.toStdString() << " shows";
            const qint64 expected = name.contains(QStringLiteral("oken")) ? server.tokens : server.coins;
            EXPECT_EQ(shownAmount(counter), expected) << name.toStdString();
        }
        for (const QString& name : {QStringLiteral("levelLabel"), QStringLiteral("slotsLevelLabel")})
            if (QQuickItem* level = driver.find(name)) {
                EXPECT_EQ(level->property("text").toString().toInt(), driver.server().data().levelFor(server.xp))
                    << name.toStdString() << " at " << server.xp << " xp";
            }
        // The experience into the level, over the level's span.
        const auto& levels = driver.server().data().levels;
        QString xp;
        for (size_t i = 0; i + 1 < levels.size(); ++i)
            if (server.xp >= levels[i].xp && server.xp < levels[i + 1].xp)
                xp = QStringLiteral("%1/%2").arg(server.xp - levels[i].xp).arg(levels[i + 1].xp - levels[i].xp);
        for (const QString& name : {QStringLiteral("xpLabel"), QStringLiteral("slotsXpLabel")})
            if (QQuickItem* label = driver.find(name)) {
                EXPECT_EQ(label->property("text").toString(), xp) << name.toStdString();
            }
    }
    void expectLobbyBalances(const char* where) {
        expectBalances(where, {QStringLiteral("coinsButton"), QStringLiteral("tokenButton")});
    }

    void tapIfShown(const QString& name, qint64 then = 1000) {
        if (!driver.find(name)) return;
        driver.tap(name);
        play.step(then);
    }
    // A toggle of the settings popup, by its switch.
    void tapToggle(const QString& name) {
        auto* toggle = qobject_cast<SettingsToggleButtonComponent*>(driver.find(name));
        ASSERT_NE(toggle, nullptr) << name.toStdString();
        play.tapItem(toggle->toggleButton());
    }
    // Whether the named toggle of the settings popup shows on; none when it is not shown.
    std::optional<bool> toggleOn(const QString& name) {
        auto* toggle = qobject_cast<SettingsToggleButtonComponent*>(driver.find(name));
        return toggle ? std::optional<bool>(toggle->selected()) : std::nullopt;
    }
    QStringList shownTexts() {
        QStringList texts;
        driver.window()->grabWindow();
        walkVisible(driver.window()->contentItem(), [&](QQuickItem* item) {
            const QVariant text = item->property("text");
            if (text.typeId() == QMetaType::QString && !text.toString().isEmpty()) texts << text.toString();
        });
        return texts;
    }

    // A round in the room: PLAY, cards bought, daubs by tap, BINGO!, and the end-of-game popup's
    // frames one by one (the chests opened, the level-up seen), then the bar's lobby button.
    void playRound(int cards) {
        play.userId = userId();
        ASSERT_TRUE(play.enterAndBuy(cards)) << play.state().toStdString();
        // The phone's room keeps the bar to the level: its amounts show on tablets.
        const bool barShowsAmounts = formFactor == FormFactor::Tablet;
        expectBalances("cards bought", {QStringLiteral("coinsButton"), QStringLiteral("tokenButton")}, barShowsAmounts);
        CardComponent* winner = play.daubAndCallBingo();
        ASSERT_NE(winner, nullptr) << "a card came to a bingo before the round ended";
        ASSERT_TRUE(play.runUntil([&] { return driver.find(QStringLiteral("eogPopup")) != nullptr; }))
            << play.state().toStdString();
        play.step(3000);
        for (int i = 0; i < 12 && driver.find(QStringLiteral("eogPopup")); ++i) {
            if (driver.find(QStringLiteral("openChestsButton"))) {
                const int keys = account().keys;
                driver.tap(QStringLiteral("openChestsButton"));
                play.step(6000);
                if (account().keys < keys) ++chestsOpened;
                continue;
            }
            if (driver.find(QStringLiteral("goButton"))) ++levelUps;
            if (driver.find(QStringLiteral("continueButton")))
                driver.tap(QStringLiteral("continueButton"));
            else if (driver.find(QStringLiteral("closeButton")))
                driver.tap(QStringLiteral("closeButton"));
            else
                break;
            play.step(1000);
        }
        EXPECT_EQ(driver.find(QStringLiteral("eogPopup")), nullptr) << "the end-of-game popup closes";
        // A level-up that came outside the popup closes as well.
        if (driver.find(QStringLiteral("levelUpPopup"))) {
            ++levelUps;
            tapIfShown(QStringLiteral("closeButton"));
        }
        expectBalances("round over", {QStringLiteral("coinsButton"), QStringLiteral("tokenButton")}, barShowsAmounts);
        driver.tap(QStringLiteral("lobbyButton"));
        play.step(500);
        tapIfShown(QStringLiteral("submitButton"), 500);
        play.step(2000);
        EXPECT_FALSE(get<IGameRoomModel>()->inGameRoom());
        expectLobbyBalances("back in the lobby");
    }

    FormFactor formFactor;
    Driver driver;
    RoomPlay play;
    std::shared_ptr<OutboxChannel> channel;
    int chestsOpened = 0;
    int levelUps = 0;
};

class WholeGameJourney : public ::testing::TestWithParam<FormFactor> {};

TEST_P(WholeGameJourney, AGuestPlaysTheWholeGameLogsOutAndAFacebookPlayerSeesNothingOfThem) {
    WholeGame j(GetParam());
    Driver& driver = j.driver;

    // The login screen, the guest's name, and the daily bonus of the first login.
    loginNewGuest(driver, GUEST);
    ASSERT_FALSE(j.userId().isEmpty()) << "the guest is logged in";
    const QString guestId = j.userId();
    collectDailyBonus(driver);
    j.expectLobbyBalances("daily bonus");

    // The welcome, then the free spin of the prize wheel, paid 2 s after the wheel stops.
    closeWelcomeOnly(driver);
    j.expectLobbyBalances("welcome");
    auto* wheel = popupAround<DPGPopupComponent>(driver, QStringLiteral("spinner"));
    ASSERT_NE(wheel, nullptr) << "the free spin follows the welcome";
    tapPart(driver, wheel, QStringLiteral("contextButton"));
    driver.advance(1100 + 7200 + 2100);
    EXPECT_EQ(j.get<IDPGModel>()->state(), DPGStates::RE_BUY) << "the wheel turned, stopped and paid";
    j.expectLobbyBalances("wheel");
    tapPart(driver, wheel, QStringLiteral("closeButton"));
    driver.advance(1000);
    closePopupAround(driver, QStringLiteral("BWelcomeBoostDialog"), "caldmere::WelcomeOfferPopupComponent");
    skipSlotsHint(driver);
    j.expectLobbyBalances("lobby");

    // Two rounds, with four cards each: their chests and the level-up on the way.
    const int levelBefore = driver.server().data().levelFor(j.account().xp);
    j.playRound(4);
    j.playRound(4);
    EXPECT_GT(driver.server().data().levelFor(j.account().xp), levelBefore) << "the rounds took the guest up";
    EXPECT_GE(j.levelUps, 1) << "the level-up showed";
    EXPECT_GE(j.chestsOpened, 1) << "a chest opened with the guest's keys";

    // Tokens bought in the store: the bar's token counter, a package, the payment sheet.
    driver.tap(QStringLiteral("tokenButton"));
    j.play.step(1000);
    QQuickItem* buy = nullptr;
    walkVisible(driver.window()->contentItem(), [&](QQuickItem* item) {
        if (auto* tile = qobject_cast<PackageIR*>(item); tile && !buy)
            buy = visibleChild(tile, QStringLiteral("buyButton"));
    });
    ASSERT_NE(buy, nullptr) << "the store shows a package to buy";
    const auto beforePurchase = j.account();
    j.play.tapItem(buy);
    j.play.step(500);
    driver.tap(QStringLiteral("sheetBuyButton"));
    j.play.step(3000);
    EXPECT_GT(j.account().tokens, beforePurchase.tokens) << "the purchase paid tokens";
    j.expectLobbyBalances("purchase");
    j.tapIfShown(QStringLiteral("closeButton"));
    j.expectLobbyBalances("store closed");

    // The slot machine: the slots lobby, the first machine, a spin, and home again.
    driver.tap(QStringLiteral("classicSlotsLobbyButton"));
    j.play.step(500);
    driver.tap(QStringLiteral("item0"));
    ASSERT_TRUE(j.play.runUntil(
        [] { return ClassicSlotsGpuComponent::gpuScreen() && ClassicSlotsGpuComponent::gpuScreen()->hasFullView(); },
        80));
    j.expectBalances("slot machine", {QStringLiteral("slotsCoinsButton")});
    const qint64 beforeSlots = j.account().coins;
    driver.tap(QStringLiteral("spinButton"));
    j.play.step(11000);
    EXPECT_FALSE(ClassicSlotsGpuComponent::gpuScreen()->isSpinning());
    EXPECT_NE(j.account().coins, beforeSlots) << "the spin cost its bet or paid a win";
    j.expectBalances("slot spin", {QStringLiteral("slotsCoinsButton")});
    driver.tap(QStringLiteral("slotsBackButton"));
    j.play.step(2000);
    j.tapIfShown(QStringLiteral("normalLobbyButton"), 3500);
    j.expectLobbyBalances("home from the slot machine");

    // The profile shows the guest and the server's amounts.
    driver.tap(QStringLiteral("BProfileAvatar"));
    j.play.step(1000);
    ASSERT_NE(driver.find(QStringLiteral("nameLabel")), nullptr);
    EXPECT_EQ(driver.find(QStringLiteral("nameLabel"))->property("text").toString(), GUEST);
    j.expectBalances("profile", {QStringLiteral("coinCurrencyButton"), QStringLiteral("tokenCurrencyButton")});
    driver.tap(QStringLiteral("achievementTabButton"));
    j.play.step(500);
    driver.tap(QStringLiteral("closeButton"));
    j.play.step(500);

    // The settings: the music off, then the logout, which saves the choice at the server.
    driver.tap(QStringLiteral("settingButton"));
    j.play.step(600);
    const std::optional<bool> musicAtFirst = j.toggleOn(QStringLiteral("musicToggle"));
    ASSERT_TRUE(musicAtFirst.has_value()) << "the settings show the music toggle";
    j.tapToggle(QStringLiteral("musicToggle"));
    j.play.step(300);
    EXPECT_EQ(j.toggleOn(QStringLiteral("musicToggle")), !*musicAtFirst);
    j.tapToggle(QStringLiteral("logoutButton"));
    j.play.step(3000);
    ASSERT_NE(driver.find(QStringLiteral("facebookButton")), nullptr) << "the logout shows the login screen";
    const auto guest = *driver.server().store().account(guestId.toLongLong());
    EXPECT_TRUE(guest.musicMuted) << "the guest's choice reached the server before the logout";

    // The Facebook player, new to the game.
    driver.tap(QStringLiteral("facebookButton"));
    driver.advance(10000);
    ASSERT_FALSE(j.userId().isEmpty()) << "the Facebook player is logged in";
    ASSERT_NE(j.userId(), guestId);
    EXPECT_EQ(j.account().kind, devserver::Account::Kind::Facebook);
    collectDailyBonus(driver);
    closeWelcome(driver);
    j.expectLobbyBalances("Facebook player's lobby");
    const QStringList texts = j.shownTexts();
    for (const QString& text : texts) EXPECT_FALSE(text.contains(GUEST)) << text.toStdString();
    driver.tap(QStringLiteral("BProfileAvatar"));
    j.play.step(1000);
    EXPECT_EQ(driver.find(QStringLiteral("nameLabel"))->property("text").toString(), j.account().name);
    j.expectBalances("Facebook player's profile",
                     {QStringLiteral("coinCurrencyButton"), QStringLiteral("tokenCurrencyButton")});
    for (const QString& text : j.shownTexts()) EXPECT_FALSE(text.contains(GUEST)) << text.toStdString();
    driver.tap(QStringLiteral("closeButton"));
    j.play.step(500);
    driver.tap(QStringLiteral("settingButton"));
    j.play.step(600);
    EXPECT_EQ(j.toggleOn(QStringLiteral("musicToggle")), musicAtFirst) << "the guest's music choice stays theirs";
    driver.tap(QStringLiteral("closeButton"));
    j.play.step(500);
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Both, WholeGameJourney, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
