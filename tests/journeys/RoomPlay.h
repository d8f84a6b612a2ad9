#pragma once
// A player in a bingo room of the dev server, by taps on the room screen: PLAY on the city, a buy
// button, taps on the called squares of the shown cards, BINGO! on a card that has one. What the
// server posts in between is read back from the requests the client made. Adverts that come up on
// the way are closed with their close button, as a player would.

#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/ICalledNumbersModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/events/BingoStateEvent.h"
#include "core/records/CardNumberVO.h"
#include "core/records/CardVO.h"
#include "devserver/lib/DevServer.h"
#include "devserver/lib/Store.h"
#include "devserver/lib/rooms/Rooms.h"
#include "features/cards/views/CardComponent.h"
#include "features/cards/views/CardNumberItemRenderer.h"
#include "features/cards/views/GameComponent.h"
#include "support/Adverts.h"
#include "support/Driver.h"
#include "support/FakeHttp.h"

#include <QQuickItem>
#include <functional>
#include <set>
#include <vector>

namespace caldmere::testing {

struct RoomPlay {
    explicit RoomPlay(Driver& driver) : driver(driver) {}

    template <class T>
    std::shared_ptr<T> get() {
        return driver.app().context().injector().get<T>();
    }
    void step(qint64 ms = 250) {
        driver.advance(ms);
        closeAdvertsByTap(driver);
    }
    QString state() { return get<IBingoStateModel>()->currentState(); }
    bool runUntil(const std::function<bool()>& done, int steps = 2400) {
        for (int i = 0; i < steps && !done(); ++i) step();
        return done();
    }
    // The cards dealt to the game view's slots, shown or in the phone's other zone.
    std::vector<CardComponent*> dealtCards() { return cards(false); }
    std::vector<CardComponent*> shownCards() { return cards(true); }
    void tapItem(QQuickItem* item) {
        driver.window()->grabWindow();
        driver.tapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }
    // Taps every undaubed square whose number was called, on every card shown.
    int daubCalled() {
        auto called = get<ICalledNumbersModel>();
        int taps = 0;
        for (CardComponent* card : shownCards())
            for (CardNumberItemRenderer* square : card->itemRenderers()) {
                auto cell = square->cardNumberVO();
                if (!cell || cell->blank() || cell->daubed() || !called->isCalled(cell->number())) continue;
                tapItem(square);
                ++taps;
            }
        return taps;
    }
    // The shown card that holds a bingo by its daubed squares, as the server judges it.
    CardComponent* winningCard() {
        for (CardComponent* card : shownCards()) {
            devserver::Card judged;
            std::set<int> valid{-1};
            const auto squares = card->cardVO()->toArray();
            for (size_t i = 0; i < squares.size() && i < 25; ++i) {
                const qint32 number = squares[i]->blank() ? -1 : squares[i]->number();
                judged.columns[i / 5][i % 5] = number;
                if (squares[i]->daubed()) valid.insert(number);
            }
            if (card->cardVO()->isActive() && devserver::Rooms::wins(judged, valid, false)) return card;
        }
        return nullptr;
    }
    // The first square of a shown card that is free to daub and passes the test.
    CardNumberItemRenderer* square(const std::function<bool(const CardNumberVO&)>& test) {
        for (CardComponent* card : shownCards())
            for (CardNumberItemRenderer* square : card->itemRenderers())
                if (auto cell = square->cardNumberVO(); cell && !cell->blank() && !cell->daubed() && test(*cell))
                    return square;
        return nullptr;
    }
    // The parameters of every call of that method the client posted since request `from`.
    std::vector<Json> posted(const char* method, size_t from = 0) {
        std::vector<Json> found;
        const auto& requests = driver.http().requests();
        for (size_t i = from; i < requests.size(); ++i) {
            const Json body = Json::parse(requests[i].body.toStdString(), nullptr, false);
            for (const Json& call : body.is_array() ? body : Json::array({body}))
                if (call.is_object() && call.value("methodName", Json("")) == method)
                    found.push_back(call.value("parameters", Json::array()));
        }
        return found;
    }
    qint32 serverTokens() { return driver.server().store().account(userId.toLongLong())->tokens; }

    // PLAY on the city, then a tap on buy button N once the room sells cards; true once the round
    // runs with the cards shown. A PICTURE is kept of the room as a player reads it before buying:
    // counting down to its round, with its counts and the time to the game, not the wait before.
    bool enterAndBuy(int count, const QString& picture = {}) {
        auto room = get<IGameRoomModel>();
        driver.tap(QStringLiteral("playButton"));
        const QString button = QStringLiteral("cardPurchase%1").arg(count);
        if (!runUntil([&] { return driver.find(button) && room->isOpenToJoin(); })) return false;
        if (!picture.isEmpty()) {
            // The counts and the time to the next game show once the room counts down to its round.
            if (!runUntil([&] { return state() == BingoStateEvent::COUNTDOWN_WITHOUT_CARDS; })) return false;
            driver.shot(picture);
        }
        driver.tap(button);
        return runUntil([&] {
            return state() == BingoStateEvent::ROUND_RUNNING_WITH_CARDS &&
                   dealtCards().size() == static_cast<size_t>(count) && get<ICalledNumbersModel>()->length() >= 3;
        });
    }
    // Daubs each called number until a card has a bingo, and calls it; the card, or null when the
    // round ended first.
    CardComponent* daubAndCallBingo() {
        CardComponent* winner = nullptr;
        runUntil([&] {
            daubCalled();
            winner = winningCard();
            return winner != nullptr || state() != BingoStateEvent::ROUND_RUNNING_WITH_CARDS;
        });
        if (winner) tapItem(winner->part(QStringLiteral("bingoButton")));
        return winner;
    }

    Driver& driver;
    QString userId;

private:
    std::vector<CardComponent*> cards(bool shownOnly) {
        std::vector<CardComponent*> found;
        if (auto* view = GameComponent::instance())
            for (int n = 1; n <= 4; ++n)
                if (auto* card = view->part<CardComponent>(QStringLiteral("card%1").arg(n));
                    card && card->cardVO() && (!shownOnly || card->isVisible()))
                    found.push_back(card);
        return found;
    }
};

}  // namespace caldmere::testing
