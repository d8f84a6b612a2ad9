/*
 * Each command turns its event's record into one call on the game-room service, or on the race
 * service where a race room has one. execute() picks the path: outside the tutorial the base class
 * runs and sendRequest() makes the call, while in the tutorial a canned reply is handed to
 * onResult(). Overridden onResult() methods update the room or check the reply around the base
 * class's handling. Tutorial branches that call the base onResult() directly do so past those
 * overrides, which matters when changing either side.
 */
#include "features/round/commands/GameRoomServiceCommands.h"

#include "core/config/Constants.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/FacebookAppEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "core/records/CardVO.h"
#include "core/records/JsonRead.h"
#include "core/records/UserReceivedCardsDTO.h"
#include "core/util/Model.h"
#include "net/ReturnCode.h"
#include "net/TutorialMocks.h"
#include "net/commands/EventData.h"

namespace caldmere {

namespace {
QString textOf(const Json& record, const char* key) {
    const Json* value = jsonread::present(record, key);
    return value ? loose::toText(*value) : QString();
}

// A reply's return code; a reply without one counts as OK.
qint32 returnCodeOf(const Json& reply) {
    // A code sent as text or as a number is read alike, because the conversion goes through
    // loose::toNumber() first.
    const Json* code = jsonread::present(reply, "_returnCode");
    return code ? loose::toInt32(loose::toNumber(*code)) : ReturnCode::OK;
}

// Returns a reference in both cases: a reply without a result yields one shared null value that
// outlives the call, so callers may hold on to it.
const Json& resultOf(const Json& reply) {
    static const Json none;
    const Json* result = jsonread::member(reply, "result");
    return result ? *result : none;
}

// A fix reply restores the cards from the user record it carries; one without it restores nothing.
bool carriesUser(const Json& reply) {
    const Json* user = jsonread::present(resultOf(reply), "user");
    return user && user->is_object();
}

EventPtr stepCompleted() { return std::make_shared<TutorialStateEvent>(TutorialStateEvent::STEP_COMPLETED); }

// The error id is the reply's own code, so a reply that reported OK but carried no user gives a
// fault whose errorId is ReturnCode::OK. Test for the fault itself, not for a nonzero id.
ServiceFault missingUser(const Json& reply) {
    ServiceFault fault;
    fault.originalText = QStringLiteral("The fix reply carries no user.");
    fault.text = fault.originalText;
    fault.errorId = returnCodeOf(reply);
    return fault;
}
}  // namespace

// The tutorial's answer is delivered inside execute(), with no pause, so whatever handles the
// reply runs before this method returns.
void JoinCityServiceCommand::execute() {
    if (!tutorial()) {
        GameRoomServiceCommand::execute();
        return;
    }
    onResult(TutorialMocks::initialRoomState());
}

void JoinCityServiceCommand::sendRequest() {
    const Json& request = record();
    gameRoomService->joinCity(requestId(), textOf(request, "userId"), jsonread::wholeNumber(request, "cityId"),
                              resultHandler(), faultHandler());
}

void GetCurrentRoundStateServiceCommand::execute() {
    if (!tutorial()) {
        GameRoomServiceCommand::execute();
        return;
    }
    // Unlike the join, this reply comes through the tutorial's timers, so cancelling them also
    // drops a room state that is still waiting.
    tutorialTimers->after(TUTORIAL_REPLY_MS, keep([this] { onResult(TutorialMocks::initialRoomState()); }));
}

// The room id comes from the model, not from the event, so the join must have stored it before
// this request is made.
void GetCurrentRoundStateServiceCommand::sendRequest() {
    gameRoomService->getRoomState(requestId(), gameRoomModel->roomId(), resultHandler(), faultHandler());
}

void PurchaseCardsServiceCommand::execute() {
    if (!tutorial()) {
        GameRoomServiceCommand::execute();
        return;
    }
    // The tutorial's card costs nothing and is the scripted one; the deal itself comes with its step.
    gameRoomModel->setHasBoughtCards(true);
    // The canned message keeps its cards under "data", where a server reply has them under
    // "result".
    gameRoomModel->setCardsCache(makeDTO<UserReceivedCardsDTO>(TutorialMocks::userReceivedCards()["data"]));
    // The base class is called directly because this class's onResult() would take the empty
    // object, which has no code, for an OK reply and replace the cards just cached with a record
    // made from null.
    AbstractServiceCommand::onResult(Json::object());
    dispatch(stepCompleted());
    dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::TUTORIAL_BOUGHT_CARD));
}

void PurchaseCardsServiceCommand::sendRequest() {
    const Json& request = record();
    // inRaceRoom() needs both the race flag and an injected race service; a race room without that
    // service uses the ordinary call below. Only the race call names the player's character, as
    // text.
    if (inRaceRoom()) {
        raceGameRoomService->purchaseCards(requestId(), QString::number(profileModel->characterId()),
                                           textOf(request, "userId"), textOf(request, "roomId"),
                                           jsonread::wholeNumber(request, "cardsToPurchase"), resultHandler(),
                                           faultHandler());
        return;
    }
    gameRoomService->purchaseCards(requestId(), textOf(request, "userId"), textOf(request, "roomId"),
                                   jsonread::wholeNumber(request, "cardsToPurchase"), resultHandler(), faultHandler());
}

void PurchaseCardsServiceCommand::onResult(const Json& reply) {
    // A refused purchase (a delivered reply with a code) bought nothing: the room keeps its cards.
    if (returnCodeOf(reply) == ReturnCode::OK) {
        // The model is filled before the reply is handed on at the end, so whoever receives the
        // reply already finds the cards bought and cached.
        gameRoomModel->setHasBoughtCards(true);
        gameRoomModel->setCardsCache(makeDTO<UserReceivedCardsDTO>(resultOf(reply)));
    }
    // The countdown test is strict: with 21 seconds left the ad may show, with 20 it does not. The
    // Facebook service is optional and is tested last.
    if (!configurationModel->isNewUser() && !Model::doNotShowVideoAd() && gameRoomModel->countDownSeconds() > 20 &&
        facebookService)
        facebookService->triggerVideoAd();
    // The request to skip the ad holds for one purchase reply. It is cleared only after the test
    // above has read it; clearing it sooner would let the ad through.
    Model::setDoNotShowVideoAd(false);
    AbstractServiceCommand::onResult(reply);
}

void CallBingoServiceCommand::execute() {
    if (!tutorial()) {
        GameRoomServiceCommand::execute();
        return;
    }
    // The tutorial's bingo is always good: no server judges it.
    AbstractServiceCommand::onResult(Json{{"result", Json::object()}});
    // The reply goes out before the step is completed, so the bingo is settled by the time the
    // tutorial moves on.
    dispatch(stepCompleted());
    dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::TUTORIAL_BINGO_CALLED));
}

void CallBingoServiceCommand::sendRequest() {
    const Json& request = record();
    // A record without "numberArray" still sends the request, with an empty object for the daubs.
    const Json* daubs = jsonread::member(request, "numberArray");
    if (inRaceRoom()) {
        raceGameRoomService->callBingo(requestId(), textOf(request, "gameRoundId"), textOf(request, "cardId"),
                                       daubs ? *daubs : Json::object(), textOf(request, "userId"), resultHandler(),
                                       faultHandler());
        return;
    }
    gameRoomService->callBingo(requestId(), textOf(request, "gameRoundId"), textOf(request, "cardId"),
                               daubs ? *daubs : Json::object(), textOf(request, "userId"), resultHandler(),
                               faultHandler());
}

// The reply is handed on first, whatever its code; the rest only shares a good bingo on Facebook.
// The code must be present and OK here, unlike in returnCodeOf(), where a missing one counts as
// OK.
void CallBingoServiceCommand::onResult(const Json& reply) {
    AbstractServiceCommand::onResult(reply);
    const Json* code = jsonread::present(reply, "_returnCode");
    if (!code || loose::toInt32(loose::toNumber(*code)) != ReturnCode::OK) return;
    if (!profileModel->isFacebookUser() || !facebookService) return;
    // The cells come from the request event's "cardVO", not from the reply. Without that record
    // the list stays empty and the bingo is still shared.
    std::vector<qint32> cells;
    if (const auto* card = serviceEvent->dataAs<Json>())
        if (const Json* vo = jsonread::member(*card, "cardVO"))
            jsonread::forEachEntry(*vo, [&](const Json& n) { cells.push_back(loose::toInt32(loose::toNumber(n))); });
    facebookService->opengraphBingo(cells);
}

void UsePowerUpServiceCommand::execute() {
    if (!tutorial()) {
        GameRoomServiceCommand::execute();
        return;
    }
    // The tutorial's power-up daubs 71, as the room would announce it a moment later.
    powerupModel->setPowerUpToApply(jsonread::wholeNumber(record(), "powerUpType"));
    // The callback holds the bus itself and not this command, so the announcement does not depend
    // on the command still being there when the timer fires.
    auto bus = eventDispatcher.shared();
    // The multiplication comes before the cast, so a delay with a fraction keeps its milliseconds:
    // 0.5 would give 500 and not 0.
    tutorialTimers->after(static_cast<qint64>(TutorialDelays::SINGLE_DAUB_APPEAR_DELAY * 1000), [bus] {
        bus->dispatch(std::make_shared<AMQPEvent>(AMQPEvent::NOTIFICATION_RECEIVED,
                                                  std::any(TutorialMocks::userUsedNormalPowerUp())));
    });
    dispatch(stepCompleted());
    dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::TUTORIAL_POWER_UP_ACTIVATED));
}

void UsePowerUpServiceCommand::sendRequest() {
    const Json& request = record();
    const qint32 kind = jsonread::wholeNumber(request, "powerUpType");
    // Every attempt names the kind again: the room's broadcast applies the last one asked for.
    powerupModel->setPowerUpToApply(kind);
    const Json* daubs = jsonread::member(request, "daubs");
    gameRoomService->usePowerUp(requestId(), textOf(request, "roundId"), kind, daubs ? *daubs : Json::object(),
                                textOf(request, "userId"), resultHandler(), faultHandler());
}

// The user is taken from the profile here, while the request for several cards below takes it from
// its record.
void FixCardServiceCommand::sendRequest() {
    const Json& request = record();
    gameRoomService->fixCard(requestId(), textOf(request, "roundId"), textOf(request, "cardId"), profileModel->userId(),
                             resultHandler(), faultHandler());
}

void FixCardsServiceCommand::sendRequest() {
    const Json& request = record();
    gameRoomService->fixCards(requestId(), textOf(request, "roundId"), textOf(request, "userId"), resultHandler(),
                              faultHandler());
}

// A reply without a user object goes down the fault path, so the requester's result handler is not
// given a reply it cannot restore from.
void FixCardServiceCommand::onResult(const Json& reply) {
    if (carriesUser(reply))
        AbstractServiceCommand::onResult(reply);
    else
        onFault(missingUser(reply));
}

void FixCardsServiceCommand::onResult(const Json& reply) {
    if (carriesUser(reply))
        AbstractServiceCommand::onResult(reply);
    else
        onFault(missingUser(reply));
}

void EvaluateResultServiceCommand::execute() {
    if (!tutorial()) {
        GameRoomServiceCommand::execute();
        return;
    }
    // The tutorial's round is judged by its completion report: the answer's awards are its results.
    dispatchServiceEvent(ServiceEvent::COMPLETE_TUTORIAL, TutorialStateEvent::TYPE_BINGO,
                         keep([this](const Json& reply) {
                             // The order counts: the results are first created from the server's
                             // answer and then read back as this command's own reply.
                             TutorialMocks::createEvaluateResults(reply);
                             AbstractServiceCommand::onResult(TutorialMocks::evaluateResults());
                         }),
                         keep([this](const ServiceFault& fault) {
                             // Without an answer there are no results to show, and the end-of-round popup that would
                             // complete the step never opens: the tutorial ends here, its room left.
                             tutorialTimers->cancelAll();
                             // The exit is sent while the tutorial is still enabled, because
                             // ExitRoomCommand reads that flag to choose the exit without a server
                             // request. Clearing the flag first would turn it into an ordinary
                             // exit.
                             dispatch(std::make_shared<BGameEvent>(BGameEvent::EXIT_ROOM));
                             configurationModel->setTutorialEnabled(false);
                             dispatch(std::make_shared<TutorialStateEvent>(TutorialStateEvent::FINISH));
                             // The local onFault is the event's own handler, which may be empty;
                             // the fault then gives an empty text.
                             const auto& onFault = serviceEvent->onFault();
                             return onFault ? onFault(fault) : QString();
                         }));
}

// The event's record is the daubs themselves, keyed by card id as GameEndCommand collects them.
// User and round come from the models, and the race call takes no room id.
void EvaluateResultServiceCommand::sendRequest() {
    const Json& daubs = record();
    if (inRaceRoom()) {
        raceGameRoomService->evaluateResult(requestId(), Model::userId(), gameRoomModel->lastActiveRoundId(), daubs,
                                            resultHandler(), faultHandler());
        return;
    }
    gameRoomService->evaluateResult(requestId(), Model::userId(), gameRoomModel->roomId(),
                                    gameRoomModel->lastActiveRoundId(), daubs, resultHandler(), faultHandler());
}

void ExitGameServiceCommand::sendRequest() {
    gameRoomService->exitGame(requestId(), eventdata::toText(data()), profileModel->userId(), resultHandler(),
                              faultHandler());
}

// The event's data is the bare room id, as ExitRoomCommand sends it, and not a record with named
// fields.
void ExitRoomServiceCommand::sendRequest() {
    gameRoomService->exitRoom(requestId(), eventdata::toText(data()), profileModel->userId(), resultHandler(),
                              faultHandler());
}

void FreeEntryServiceCommand::sendRequest() {
    const Json& request = record();
    gameRoomService->freeEntry(requestId(), textOf(request, "userId"), textOf(request, "roomId"), resultHandler(),
                               faultHandler());
}

}  // namespace caldmere
