/*
 * Starts the application through the driver, then puts a recording service in the injector so that
 * game-room requests end up in a list instead of going out. A test acts by posting events on the
 * bus, looks at the recorded call and answers it through the handlers stored with it, after which
 * it reads the models. No request is answered unless the test does so. Time moves when the driver
 * is advanced, so retries and delays happen at moments the test picks.
 */
#pragma once
// The whole application offline, with the game-room service replaced by one that records each
// call and lets the test answer it.

#include "support/Driver.h"

#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IGameRoomService.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/StatusDTO.h"

namespace caldmere::testing {

// The overrides turn their arguments into one JSON array per call, in an order of their own:
// freeEntry() takes user and room but records room first. The name can differ too, as
// purchaseCards() is recorded as "buyCards". Chat, joinRoom, openTreasureChests, getLobbies and
// getCities record an empty array, so tests cannot check their arguments, and the request id is
// dropped throughout.
class RecordingGameRoomService : public IGameRoomService {
public:
    // Both handlers are kept with the call, so a test can answer late, or let another event
    // overtake the reply.
    struct Call {
        QString method;
        Json params;
        ResultHandler onResult;
        FaultHandler onFault;
    };
    std::vector<Call> calls;
    // Needs at least one recorded call. The reference must not be held across a step that may
    // record another, since a growing vector can move its elements.
    Call& last() { return calls.back(); }

    void callBingo(RequestId, const QString& round, const QString& card, const Json& daubs, const QString& user,
                   ResultHandler r, FaultHandler f) override {
        add("bingo", {toStd(round), toStd(card), daubs, toStd(user)}, r, f);
    }
    void evaluateResult(RequestId, const QString& user, const QString& room, const QString& round, const Json& daubs,
                        ResultHandler r, FaultHandler f) override {
        add("evaluateResult", {toStd(user), toStd(room), toStd(round), daubs}, r, f);
    }
    void chat(RequestId, const QString&, const QString&, const QString&, ResultHandler r, FaultHandler f) override {
        add("chat", Json::array(), r, f);
    }
    void exitRoom(RequestId, const QString& room, const QString& user, ResultHandler r, FaultHandler f) override {
        add("exitRoom", {toStd(room), toStd(user)}, r, f);
    }
    void freeEntry(RequestId, const QString& user, const QString& room, ResultHandler r, FaultHandler f) override {
        add("freeEntry", {toStd(room), toStd(user)}, r, f);
    }
    void joinRoom(RequestId, const QString&, const QString&, ResultHandler r, FaultHandler f) override {
        add("joinRoom", Json::array(), r, f);
    }
    void joinCity(RequestId, const QString& user, qint32 city, ResultHandler r, FaultHandler f) override {
        // The city goes first here, so tests find its id in params[0].
        add("joinCity", {city, toStd(user)}, r, f);
    }
    void openTreasureChests(RequestId, const QString&, const QString&, qint32, ResultHandler r,
                            FaultHandler f) override {
        add("openTreasureChests", Json::array(), r, f);
    }
    void getLobbies(RequestId, const QString&, ResultHandler r, FaultHandler f) override {
        add("getLobbies", Json::array(), r, f);
    }
    void getCities(RequestId, const QString&, ResultHandler r, FaultHandler f) override {
        add("getCities", Json::array(), r, f);
    }
    void purchaseCards(RequestId, const QString& user, const QString& room, qint32 count, ResultHandler r,
                       FaultHandler f) override {
        add("buyCards", {toStd(room), count, toStd(user)}, r, f);
    }
    void getRoomState(RequestId, const QString& room, ResultHandler r, FaultHandler f) override {
        add("getRoomState", {toStd(room)}, r, f);
    }
    void fixCard(RequestId, const QString& round, const QString& card, const QString& user, ResultHandler r,
                 FaultHandler f) override {
        add("fixCard", {toStd(round), toStd(card), toStd(user)}, r, f);
    }
    void fixCards(RequestId, const QString& round, const QString& user, ResultHandler r, FaultHandler f) override {
        add("fixCards", {toStd(round), toStd(user)}, r, f);
    }
    void usePowerUp(RequestId, const QString& round, qint32 kind, const Json& daubs, const QString& user,
                    ResultHandler r, FaultHandler f) override {
        // Tests rely on these positions: round in params[0], kind in params[1], daubs by card id
        // in params[2].
        add("usePowerUp", {toStd(round), kind, daubs, toStd(user)}, r, f);
    }
    void exitGame(RequestId, const QString& room, const QString& user, ResultHandler r, FaultHandler f) override {
        add("exitGame", {toStd(room), toStd(user)}, r, f);
    }

private:
    void add(const char* method, Json params, ResultHandler r, FaultHandler f) {
        calls.push_back({QString::fromLatin1(method), std::move(params), std::move(r), std::move(f)});
    }
};

class RoundFixture {
public:
    explicit RoundFixture(FormFactor formFactor = FormFactor::Tablet) : driver(formFactor) {
        driver.start();
        // Start-up gets a second to settle before the recorder exists, so calls made in that time
        // are not in its list.
        driver.advance(1000);
        service = std::make_shared<RecordingGameRoomService>();
        // Code that asks the injector for the service from here on gets the recorder. The fixture
        // keeps its own pointer to reach the list.
        driver.app().context().injector().mapValue<IGameRoomService>(service);
    }

    Bus& bus() { return driver.app().context().bus(); }
    template <class T>
    std::shared_ptr<T> get() {
        return driver.app().context().injector().get<T>();
    }
    QString state() { return get<IBingoStateModel>()->currentState(); }
    // Handlers run before this returns, so tests check the outcome on the next line. The payload
    // must have the exact type the listener expects, because std::any does not convert: a city
    // goes as QString, not as a literal.
    void post(const QString& type, std::any data = {}) { bus().dispatch(std::make_shared<BGameEvent>(type, data)); }
    // What is posted is a request to move; the state reached can have another name.
    // PURCHASED_CARDS during a countdown leads to COUNTDOWN_WITH_CARDS, so tests read state()
    // afterwards.
    void postState(const QString& type) { bus().dispatch(std::make_shared<BingoStateEvent>(type)); }
    // A round status as the channel hands it on.
    void status(const Json& data) {
        bus().dispatch(std::make_shared<AMQPEvent>(AMQPEvent::GAME_STATUS, std::any(makeDTO<StatusDTO>(data))));
    }
    // Answers the call after three failed attempts, each 0.5 s apart.
    void failThrice() {
        ServiceFault fault;
        fault.text = fault.originalText = QStringLiteral("refused");
        fault.errorId = -1;
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The call is looked up afresh on each pass because every retry is recorded as a new
            // one; 600 ms is enough for the 0.5 s delay to pass and the next attempt to appear.
            service->last().onFault(fault);
            driver.advance(600);
        }
    }

    // Belongs to the base, so it outlives the members of derived fixtures and any subscription a
    // test declares after the fixture; the bus is still there when those go.
    Driver driver;
    std::shared_ptr<RecordingGameRoomService> service;
};

}  // namespace caldmere::testing
