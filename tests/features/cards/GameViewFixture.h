#pragma once
// The room screen as the room switcher shows it: the application on the dev server with a guest
// signed in and Paris chosen, the lobby put away, the city's picture behind, and the game view in
// the screens layer under the navigation bar. The bus events the view raises are recorded, and the
// game-room service is one that records each call for the test to answer.

#include "CardsFixture.h"

#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/ICardPurchaseComponent.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/CardEvent.h"
#include "core/events/TrackingEvent.h"
#include "features/cards/views/GameComponent.h"
#include "features/lobby/LobbyDrive.h"
#include "features/room/views/CardPurchaseComponent.h"
#include "features/round/RoundFixture.h"
#include "support/OutboxChannel.h"

namespace caldmere::testing {

struct GameView {
    explicit GameView(FormFactor formFactor) : drive(formFactor), driver(drive.driver) {
        drive.login(QStringLiteral("Mina"));
        // The in-memory dev server has no broker: the room's channel is the test's.
        channel = OutboxChannel::install(driver);
        drive.showCity(3);  // Paris
        if (auto* lobby = drive.lobby()) lobby->setVisible(false);
        auto& injector = driver.app().context().injector();
        // The room's calls are answered by the test.
        service = std::make_shared<RecordingGameRoomService>();
        injector.mapValue<IGameRoomService>(service);
        defineCompiledSymbols(*std::static_pointer_cast<SymbolRegistryImpl>(injector.get<SymbolRegistry>()),
                              driver.app().engine());
        Stage* stage = driver.app().stage();
        QQuickItem* screens = stage->screens();
        QQmlComponent backdrop(driver.app().engine());
        backdrop.setData("import QtQuick\nimport Caldmere\nCityArt { cityKey: \"paris\" }",
                         QUrl(QStringLiteral("qrc:/tests/RoomBackdrop.qml")));
        city = qobject_cast<QQuickItem*>(backdrop.create());
        city->setParentItem(screens);
        city->setSize(screens->size());
        city->setZ(1);
        view = makeComponent<GameComponent>(screens, QStringLiteral("GameSkin"));
        view->setSize(screens->size());
        view->setZ(2);
        for (qint32 n = 1; n <= 4; ++n) {
            buttons.push_back(view->part<CardPurchaseComponent>(QStringLiteral("cardPurchase%1").arg(n)));
            // The offers decide for themselves whether they have a package to sell; stand-ins in
            // their places show what the view asks of them.
            if (QQuickItem* offer = view->part(QStringLiteral("gameWaitPurchaseComponent%1").arg(n))) {
                offer->setObjectName(QString());
                offer->setVisible(false);
                auto* standIn = new QQuickItem(offer->parentItem());
                standIn->setObjectName(QStringLiteral("gameWaitPurchaseComponent%1").arg(n));
                standIn->setVisible(false);
                offers.push_back(standIn);
            }
        }
        auto& bus = driver.app().context().bus();
        for (const QString& type : {CardEvent::PURCHASE_CARDS, CardEvent::ENABLE_PURCHASE, BGameEvent::FIX_CARDS,
                                    BingoStateEvent::PURCHASED_CARDS, TrackingEvent::TRACK})
            hooks.push_back(bus.on(type, [this](const EventPtr& event) { sent.push_back(event); }));
        room = drive.get<IGameRoomModel>();
        // Tokens enough for any purchase, so the card purchase asks the server.
        drive.get<IProfileModel>()->setToken(100);
        states = drive.get<IBingoStateModel>();
        driver.advance(100);
    }

    std::shared_ptr<OutboxChannel> channel;

    Bus& bus() { return driver.app().context().bus(); }
    void state(const QString& name) {
        bus().dispatch(std::make_shared<BingoStateEvent>(name));
        driver.advance(100);
    }
    void post(const QString& type, std::any data = {}) {
        bus().dispatch(std::make_shared<AbstractEvent>(type, std::move(data)));
        driver.advance(100);
    }
    void deal(int count, const QString& round = QStringLiteral("r1"), const Json& called = Json::array()) {
        bus().dispatchNew<AMQPEvent>(AMQPEvent::USER_RECEIVED_CARDS, dealOf(count, round, called));
        driver.advance(100);
    }
    void call(qint32 number, const QString& round = QStringLiteral("r1")) {
        bus().dispatchNew<AMQPEvent>(AMQPEvent::GAME_NUMBER_CALLED,
                                     makeDTO<GameNumberCalledDTO>(Json{{"roundId", toStd(round)}, {"number", number}}));
    }
    CardComponent* slot(int n) const { return view->part<CardComponent>(QStringLiteral("card%1").arg(n)); }
    QQuickItem* part(const QString& name) const { return view->part(name); }
    // The events of a type sent so far.
    std::vector<EventPtr> sentOf(const QString& type) const {
        std::vector<EventPtr> found;
        for (const auto& event : sent)
            if (event->type() == type) found.push_back(event);
        return found;
    }
    // The payloads of the analytics events of that name.
    std::vector<Json> tracked(const QString& name) const {
        std::vector<Json> found;
        for (const auto& event : sentOf(TrackingEvent::TRACK)) {
            auto track = std::static_pointer_cast<TrackingEvent>(event);
            if (track->loggingEventName() == name) found.push_back(track->payload());
        }
        return found;
    }
    std::vector<QString> looks() const {
        std::vector<QString> all;
        for (auto* button : buttons)
            all.push_back(!button->purchase()  ? QStringLiteral("purchased")
                          : button->disabled() ? QStringLiteral("disabled")
                                               : QStringLiteral("purchase"));
        return all;
    }

    LobbyDrive drive;
    Driver& driver;
    QQuickItem* city = nullptr;
    GameComponent* view = nullptr;
    std::vector<CardPurchaseComponent*> buttons;
    std::vector<QQuickItem*> offers;
    std::vector<EventPtr> sent;
    std::vector<Subscription> hooks;
    std::shared_ptr<IGameRoomModel> room;
    std::shared_ptr<IBingoStateModel> states;
    std::shared_ptr<RecordingGameRoomService> service;
};

}  // namespace caldmere::testing
