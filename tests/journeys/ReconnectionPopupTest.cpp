// The room channel's reconnection notice on the running application: it holds the channel's flag and
// callbacks while open, closes when the channel is back, turns into the failure notice when it gives
// up, and its button leaves the room.

#include "core/contracts/IApplicationStateModel.h"
#include "core/contracts/IBroadcastServer.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/util/SymbolRegistry.h"
#include "net/channel/AMQPReconnectionPopup.h"
#include "support/Driver.h"
#include "support/Finger.h"
#include "support/GameRoomFake.h"
#include "support/LocaleShots.h"
#include "support/Symbols.h"
#include "ui/Clip.h"
#include "ui/SymbolVisualElement.h"
#include "ui/popups/PopupLayer.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// A channel that records what the notice does with it.
class FakeChannel : public IBroadcastServer {
public:
    bool isConnected() const override { return false; }
    void setSuccessConnectHandler(Handler handler) override { success = std::move(handler); }
    void setConnectionFailureHandler(Handler handler) override { failure = std::move(handler); }
    bool isReconnecting() const override { return reconnecting; }
    void setIsReconnecting(bool value) override { reconnecting = value; }
    bool hasGivenUp() const override { return givenUp; }
    void closeAMQPConnection(const QString&) override {}
    void connect(const QString&) override {}
    void send(const QString&, const Json&) override {}
    void ping() override {}
    void closeAndReconnect() override {}

    Handler success;
    Handler failure;
    bool reconnecting = false;
    bool givenUp = false;
};

struct Notice {
    explicit Notice(FormFactor formFactor = FormFactor::Tablet) : driver(formFactor) {
        driver.start();
        // The art of the packages, which an application without a server has not loaded.
        defineCompiledSymbols(
            *std::static_pointer_cast<SymbolRegistryImpl>(driver.app().context().injector().get<SymbolRegistry>()),
            driver.app().engine());
        driver.app().context().injector().mapValue<IBroadcastServer>(channel);
        // The room model is not in the application yet; the notification's dispatch reads it.
        driver.app().context().injector().mapValue<IGameRoomModel>(std::make_shared<GameRoomFake>());
        exits = bus().on(BGameEvent::EXIT_ROOM, [this](const EventPtr&) {
            ++exitCount;
            reconnectingAtExit = channel->reconnecting;
        });
    }
    Bus& bus() { return driver.app().context().bus(); }
    void raise(const QString& type, std::any data = {}) {
        bus().dispatch(std::make_shared<AMQPEvent>(type, std::move(data)));
        driver.advance(50);
    }
    AMQPReconnectionPopup* shown() const {
        for (QQuickItem* item : PopupLayer::layer()->childItems())
            if (auto* popup = qobject_cast<AMQPReconnectionPopup*>(item)) return popup;
        return nullptr;
    }
    int shownCount() const {
        int count = 0;
        for (QQuickItem* item : PopupLayer::layer()->childItems())
            count += qobject_cast<AMQPReconnectionPopup*>(item) != nullptr;
        return count;
    }
    void expectHandedBack() const {
        EXPECT_FALSE(channel->reconnecting);
        EXPECT_FALSE(channel->success);
        EXPECT_FALSE(channel->failure);
    }

    Driver driver;
    std::shared_ptr<FakeChannel> channel = std::make_shared<FakeChannel>();
    Subscription exits;
    int exitCount = 0;
    bool reconnectingAtExit = false;
};

class ShotsReconnection : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsReconnection, ReconnectingAndFailed) {
    Notice notice(GetParam());
    notice.raise(AMQPEvent::RECONNECTION);
    ASSERT_NE(notice.shown(), nullptr);
    EXPECT_TRUE(notice.shown()->isReconnecting());
    notice.driver.shot(QStringLiteral("reconnecting"));
    notice.channel->failure(std::make_shared<AMQPEvent>(AMQPEvent::CONNECTION_FAILURE));
    notice.driver.advance(50);
    EXPECT_FALSE(notice.shown()->isReconnecting());
    notice.driver.shot(QStringLiteral("reconnection-failed"));
    EXPECT_TRUE(notice.driver.problems().isEmpty()) << notice.driver.problems().join('\n').toStdString();
}

// Once the channel has given up the globe goes, and the message takes its place down to the button:
// no empty band stands between the message and the button. The button leaves room
// round its caption at its full size. In English and in the languages whose words run longest.
TEST_P(ShotsReconnection, TheFailedNoticeLeavesNoGapAndItsButtonRoomAroundItsWords) {
    Notice notice(GetParam());
    notice.driver.leaveLoading();
    notice.raise(AMQPEvent::RECONNECTION);
    notice.channel->failure(std::make_shared<AMQPEvent>(AMQPEvent::CONNECTION_FAILURE));
    notice.driver.advance(50);
    ASSERT_NE(notice.shown(), nullptr);
    for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("ru_RU"), QStringLiteral("fr_FR")}) {
        notice.driver.switchLanguage(locale, QStringLiteral("reconnection failed"));
        AMQPReconnectionPopup* popup = notice.shown();
        ASSERT_NE(popup, nullptr);
        QQuickItem* message = popup->part(QStringLiteral("messageLabel"));
        QQuickItem* button = popup->part(QStringLiteral("actionButton"));
        ASSERT_TRUE(message && button);
        const double unit = onScreen(popup).width() / popup->width();
        const QRectF messageShown = onScreen(message), buttonShown = onScreen(button);
        EXPECT_LE((buttonShown.top() - messageShown.bottom()) / unit, 24) << locale.toStdString();
        // The caption, shrunk only if it must, with half the button's height clear at either end.
        const QList<QQuickItem*> inside = button->findChildren<QQuickItem*>();
        const auto caption = std::find_if(inside.begin(), inside.end(), [](QQuickItem* item) {
            return item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
        });
        ASSERT_NE(caption, inside.end());
        EXPECT_LE((*caption)->property("contentWidth").toDouble() + button->height(), button->width())
            << locale.toStdString() << ": \"" << (*caption)->property("text").toString().toStdString() << "\" in "
            << button->width();
        if (GetParam() == FormFactor::Phone) expectReadableAndPressable(popup, "failed in " + locale.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsReconnection, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

// The same notices in the languages whose words run longest and widest.
class ShotsReconnectionLocales : public ::testing::TestWithParam<LocaleShot> {};

TEST_P(ShotsReconnectionLocales, ReconnectingAndFailed) {
    Notice notice(GetParam().formFactor);
    notice.driver.useLocale(QString::fromLatin1(GetParam().locale));
    notice.driver.leaveLoading();
    notice.raise(AMQPEvent::RECONNECTION);
    ASSERT_NE(notice.shown(), nullptr);
    notice.driver.shot(GetParam().named("reconnecting"));
    if (GetParam().formFactor == FormFactor::Phone) expectReadableAndPressable(notice.shown(), "reconnecting");
    notice.channel->failure(std::make_shared<AMQPEvent>(AMQPEvent::CONNECTION_FAILURE));
    notice.driver.advance(50);
    notice.driver.shot(GetParam().named("reconnection-failed"));
    if (GetParam().formFactor == FormFactor::Phone) expectReadableAndPressable(notice.shown(), "failed");
    EXPECT_TRUE(notice.driver.problems().isEmpty()) << notice.driver.problems().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsReconnectionLocales, localeShots(), localeShotName);

TEST(ReconnectionNotice, HoldsTheChannelWhileOpenAndClosesWhenItIsBack) {
    Notice notice;
    notice.raise(AMQPEvent::RECONNECTION);
    ASSERT_NE(notice.shown(), nullptr);
    // Recorded for the remote log like any other command.
    EXPECT_EQ(notice.driver.app().context().injector().get<IApplicationStateModel>()->lastExecutedCommand(),
              QStringLiteral("AMQPReconnectionPopupCommand"));
    EXPECT_TRUE(notice.channel->reconnecting);
    EXPECT_TRUE(notice.channel->success);
    EXPECT_TRUE(notice.channel->failure);
    // A second notice while the first is open opens nothing.
    notice.raise(AMQPEvent::RECONNECTION);
    EXPECT_EQ(notice.shownCount(), 1);
    notice.channel->success(std::make_shared<AMQPEvent>(AMQPEvent::CONNECTED));
    notice.driver.advance(50);
    EXPECT_EQ(notice.shown(), nullptr);
    notice.expectHandedBack();
    EXPECT_EQ(notice.exitCount, 0);
}

TEST(ReconnectionNotice, AnyNotificationClosesTheReconnectingNoticeButNotTheFailedOne) {
    Notice notice;
    const Json message{{"type", "game-chat"}, {"data", Json::object()}};
    notice.raise(AMQPEvent::RECONNECTION);
    notice.raise(AMQPEvent::NOTIFICATION_RECEIVED, message);
    EXPECT_EQ(notice.shown(), nullptr);
    notice.expectHandedBack();

    notice.raise(AMQPEvent::RECONNECTION);
    notice.channel->failure(std::make_shared<AMQPEvent>(AMQPEvent::CONNECTION_FAILURE));
    notice.raise(AMQPEvent::NOTIFICATION_RECEIVED, message);
    ASSERT_NE(notice.shown(), nullptr);
    EXPECT_FALSE(notice.shown()->isReconnecting());
}

TEST(ReconnectionNotice, OpensAsTheFailureWhenTheChannelHasAlreadyGivenUpAndItsButtonLeavesTheRoom) {
    Notice notice;
    notice.channel->givenUp = true;
    notice.raise(AMQPEvent::RECONNECTION);
    ASSERT_NE(notice.shown(), nullptr);
    EXPECT_FALSE(notice.shown()->isReconnecting());
    notice.driver.tap(QStringLiteral("actionButton"));
    notice.driver.advance(50);
    EXPECT_EQ(notice.exitCount, 1);
    // The room exit runs while the channel is still marked as reconnecting, so it skips the server.
    EXPECT_TRUE(notice.reconnectingAtExit);
    EXPECT_EQ(notice.shown(), nullptr);
    notice.expectHandedBack();
}

TEST(ReconnectionNotice, TheGlobeTurnsWhileTheNoticeReconnectsAndStopsWithTheFailure) {
    Notice notice;
    notice.raise(AMQPEvent::RECONNECTION);
    ASSERT_NE(notice.shown(), nullptr);
    auto* globe = notice.shown()->part<SymbolVisualElement>(QStringLiteral("connectingGlobe"));
    ASSERT_NE(globe, nullptr);
    ASSERT_NE(globe->asset(), nullptr);
    const QList<Clip*> nested = globe->asset()->findChildren<Clip*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(nested.size(), 2);
    for (Clip* clip : nested) EXPECT_TRUE(clip->playing()) << clip->objectName().toStdString();
    const int frame = nested[0]->currentFrame();
    notice.driver.advance(200);
    EXPECT_NE(nested[0]->currentFrame(), frame);

    notice.channel->failure(std::make_shared<AMQPEvent>(AMQPEvent::CONNECTION_FAILURE));
    notice.driver.advance(50);
    EXPECT_FALSE(globe->isVisible());
    for (Clip* clip : nested) EXPECT_FALSE(clip->playing()) << clip->objectName().toStdString();
    // The button's wording follows the state as the labels do.
    EXPECT_EQ(notice.driver.find(QStringLiteral("actionButton"))->property("text").toString(),
              qApp->translate("popup", "reconnect_alert_popup_failed_leave_room"));
}

}  // namespace
