/*
 * Sets up a card scene inside a running Driver app and works it through the app's event bus. The
 * Cards constructor maps a fake room model, fetches the models, builds a table of card views and
 * then subscribes to bingo claims and called-number updates. A test builds a round with dealOf,
 * sends it with deal, announces numbers with call and daubs them with press. Bingo claims gather
 * in calls together with their callbacks, so the test picks the moment and kind of the answer.
 */
#pragma once
// Four card views placed as a game view places them, a game-room model that remembers what the
// deal writes, and helpers that deal cards and call numbers as the room's channel would.

#include "core/contracts/ICalledNumbersModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameCardsModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/ServiceHandlers.h"
#include "core/events/AMQPEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/CardVO.h"
#include "core/records/GameNumberCalledDTO.h"
#include "core/records/UserReceivedCardsDTO.h"
#include "core/util/SymbolRegistry.h"
#include "features/cards/views/CardComponent.h"
#include "support/Driver.h"
#include "support/GameRoomFake.h"
#include "support/Symbols.h"
#include "ui/Stage.h"

#include <QQmlComponent>

namespace caldmere::testing {

// The first card of the tablet picture, and three more in the same form.
inline Json cardNumbers(int which) {
    // Each inner array holds five numbers from one span of fifteen: 1-15, 16-30, 31-45, 46-60,
    // 61-75. The -1 in the middle of the third marks the centre, which has no number. The index
    // wraps, so a fifth card repeats the first one's numbers; it must not be negative.
    static const Json cards[] = {
        Json::parse("[[5,9,13,2,6],[23,27,16,20,24],[41,45,-1,38,42],[59,48,52,56,60],[62,66,70,74,63]]"),
        Json::parse("[[10,14,3,7,11],[29,18,22,26,30],[33,37,-1,45,34],[52,56,60,49,53],[71,75,64,68,72]]"),
        Json::parse("[[15,4,8,12,1],[20,24,28,17,21],[40,44,-1,37,41],[60,49,53,57,46],[65,69,73,62,66]]"),
        Json::parse("[[5,9,13,2,6],[26,30,19,23,27],[32,36,-1,44,33],[53,57,46,50,54],[74,63,67,71,75]]")};
    return cards[which % 4];
}

inline std::shared_ptr<UserReceivedCardsDTO> dealOf(int count, const QString& round, const Json& called = Json::array(),
                                                    const Json& extras = Json::object()) {
    Json cards = Json::array();
    for (int i = 0; i < count; ++i) {
        // The index field runs downwards, 9, 8, 7, 6 for four cards, while ids run upwards from
        // card-1.
        Json card{{"id", "card-" + std::to_string(i + 1)}, {"numbers", cardNumbers(i)}, {"index", 9 - i}};
        // Extras are merged last into every card, so a key such as "numbers" in them replaces the
        // value set above.
        card.update(extras);
        cards.push_back(card);
    }
    // The round's numbers start with those already called and go on with a fixed tail. With called
    // = [5, 41] they are 5, 41, 60, 7, 22, 41, 33, 9: a repeat is kept.
    Json numbers = Json::array();
    for (const Json& number : called) numbers.push_back(number);
    for (int n : {60, 7, 22, 41, 33, 9}) numbers.push_back(n);
    return makeDTO<UserReceivedCardsDTO>(
        Json{{"cards", cards}, {"round", {{"id", toStd(round)}, {"numbers", numbers}, {"calledNumbers", called}}}});
}

// Makes a room of these fields the lobby's current one.
inline void enterRoom(Injector& injector, const Json& room) {
    auto lobby = injector.get<ILobbyModel>();
    // One entry holding one city, so that index 0 below stands for the room passed in.
    lobby->parseResult(Json::array({Json{{"key", "bingo-normal"}, {"cities", Json::array({room})}}}));
    lobby->setCurrentRoomByIndex(0);
}

// A claim as it was sent, with its callbacks still unanswered until a test invokes one.
struct BingoCall {
    Json data;
    ServiceEvent::ResultCallback onResult;
    ServiceEvent::FaultCallback onFault;
};

struct Cards {
    explicit Cards(Driver& driver, int views = 4) : driver(driver) {
        auto& injector = driver.app().context().injector();
        room = std::make_shared<GameRoomFake>();
        room->bingos = 5;
        // Mapped before the models are fetched, so that whatever is first built from here on and
        // asks for the room model gets the fake.
        injector.mapValue<IGameRoomModel>(room);
        model = injector.get<IGameCardsModel>();
        called = injector.get<ICalledNumbersModel>();
        configuration = injector.get<IConfigurationModel>();
        defineCompiledSymbols(*std::static_pointer_cast<SymbolRegistryImpl>(injector.get<SymbolRegistry>()),
                              driver.app().engine());
        // The cards go on a table of their own, above the start-up screens that a test without a
        // server keeps showing.
        QQmlComponent table(driver.app().engine());
        table.setData(
            "import QtQuick\nimport Caldmere\nRectangle { gradient: Gradient {"
            " GradientStop { position: 0; color: Theme.panelTop }"
            " GradientStop { position: 1; color: Theme.panelBottom } } }",
            QUrl(QStringLiteral("qrc:/tests/CardTable.qml")));
        auto* screens = qobject_cast<QQuickItem*>(table.create());
        // The size is copied once, so the table doesn't follow a later resize of the window.
        screens->setParentItem(driver.window()->contentItem());
        screens->setSize(driver.window()->contentItem()->size());
        screens->setZ(1000);
        const bool phone = AbstractSkinnableComponent::isPhone();
        for (int i = 0; i < views; ++i) {
            auto* card = makeComponent<CardComponent>(screens, QStringLiteral("CardSkin"));
            card->setObjectName(QStringLiteral("card%1").arg(i + 1));
            card->setCardIndex(i);
            card->setSize({448, 543});
            const double shown = 448 * CardComponent::scaleSmall();
            // A lone card is centred by its drawn width: scaled down on the phone, the full 448 on
            // the tablet.
            const double left = views == 1 ? (screens->width() - (phone ? shown : 448)) / 2 : 0;
            // Several cards fill a grid two wide, row by row. The fourth (i = 3) lands at 368, 490
            // on the phone and at 486, 412 on the tablet.
            card->setPosition(views == 1 ? QPointF(left, phone ? 50 : 130)
                              : phone    ? QPointF(8 + (i % 2) * 360, 60 + (i / 2) * 430)
                                         : QPointF(250 + (i % 2) * 236, 130 + (i / 2) * 282));
            // The constructor's parameter hides the member of the same name, hence the explicit
            // this.
            this->views.push_back(card);
        }
        hooks.push_back(driver.app().context().bus().on(ServiceEvent::CALL_BINGO, [this](const EventPtr& event) {
            auto service = std::static_pointer_cast<ServiceEvent>(event);
            calls.push_back({*service->record(), service->onResult(), service->onFault()});
        }));
        // Subscribed after the views are built, so updates sent while building them aren't
        // counted.
        hooks.push_back(driver.app().context().bus().on(ModelUpdateEvent::CALLED_NUMBERS_MODEL,
                                                        [this](const EventPtr&) { ++calledUpdates; }));
        driver.advance(50);
    }
    // Advances the driver after dispatching, unlike call, after which a test advances by itself
    // when it needs time to pass.
    void deal(const std::shared_ptr<UserReceivedCardsDTO>& dto) {
        driver.app().context().bus().dispatchNew<AMQPEvent>(AMQPEvent::USER_RECEIVED_CARDS, dto);
        driver.advance(50);
    }
    void call(qint32 number, const QString& round = QStringLiteral("r1")) {
        driver.app().context().bus().dispatchNew<AMQPEvent>(
            AMQPEvent::GAME_NUMBER_CALLED,
            makeDTO<GameNumberCalledDTO>(Json{{"roundId", toStd(round)}, {"number", number}}));
    }
    // The card counts from zero and must already be dealt, as its record is used without a null
    // check.
    std::shared_ptr<CardNumberVO> cell(int card, qint32 number) const {
        return model->getCardVoByIndex(card)->getCardNumberByNumber(number);
    }
    // Needs both a view and a dealt card at this index.
    void press(int card, qint32 number) { views[static_cast<size_t>(card)]->onCardNumberClick(cell(card, number)); }

    Driver& driver;
    std::shared_ptr<GameRoomFake> room;
    std::shared_ptr<IGameCardsModel> model;
    std::shared_ptr<ICalledNumbersModel> called;
    std::shared_ptr<IConfigurationModel> configuration;
    std::vector<CardComponent*> views;
    std::vector<BingoCall> calls;
    int calledUpdates = 0;
    // The handlers capture this, so a Cards object must stay where it was constructed. Being
    // declared last, the subscriptions are destroyed before the members their handlers write to.
    std::vector<Subscription> hooks;
};

}  // namespace caldmere::testing
