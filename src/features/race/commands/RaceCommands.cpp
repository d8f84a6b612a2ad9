/*
 * Joins race rooms and carries the player's power-ups, daubs and card purchases between the game,
 * the server and the room's channel. The service commands make the server calls with their base
 * class's handlers, while the plain commands dispatch service events, send on the channel or
 * change the game state. Both sides of a join check the reply with the same helper, and the room
 * and round ids held by the game room model tie later requests to the room joined.
 */
#include "features/race/commands/RaceCommands.h"

#include "core/events/BGameEvent.h"
#include "core/events/BingoStateEvent.h"
#include "core/records/JsonRead.h"
#include "core/records/StatusDTO.h"
#include "core/records/UserBoughtCardsDTO.h"
#include "core/util/Model.h"
#include "net/commands/EventData.h"

namespace caldmere {

namespace {
// An absent key gives an empty string, so callers need no null check, but an empty id can reach
// the request.
QString textOf(const Json& object, const char* key) {
    const Json* value = jsonread::present(object, key);
    return value ? loose::toText(*value) : QString();
}

// The join's room status: a result whose "room" is a record; none otherwise.
const Json* joinStatus(const Json& reply) {
    // A reply {"result": {"room": {...}}} gives the inner result, while a null or missing room
    // gives nullptr. The pointer refers into the reply and must not outlive it.
    const Json* result = jsonread::member(reply, "result");
    if (!result || !result->is_object()) return nullptr;
    const Json* room = jsonread::member(*result, "room");
    return room && room->is_object() ? result : nullptr;
}
}  // namespace

void GetCitiesServiceCommand::sendRequest() {
    gameRoomService->getCities(requestId(), eventdata::toText(data()), resultHandler(), faultHandler());
}

void JoinRoomServiceCommand::sendRequest() {
    const Json& request = record();
    gameRoomService->joinRoom(requestId(), textOf(request, "userId"), textOf(request, "roomId"), resultHandler(),
                              faultHandler());
}

void JoinRoomServiceCommand::onResult(const Json& reply) {
    if (const Json* result = joinStatus(reply)) {
        auto status = makeDTO<StatusDTO>(*result);
        gameRoomModel->setRoomId(status->roomDTO ? status->roomDTO->id : QString());
        // Stays an empty array when the status has no round, so the bulk call still goes out with
        // []. Called numbers 4 and 19 give [4, 19].
        Json called = Json::array();
        if (status->roundDTO)
            for (const Json& n : status->roundDTO->calledNumbers.items) called.push_back(n);
        dispatch(std::make_shared<BGameEvent>(BGameEvent::BULK_CALL_BINGO, called));
    }
    // Runs for every reply, even one without a room status, and last, so the room id and the
    // called numbers are already in place.
    AbstractServiceCommand::onResult(reply);
}

void JoinRaceRoomCommand::execute() {
    AbstractCommand::execute();
    gameRoomModel->setType(QStringLiteral("race"));
    const Json* data = event->dataAs<Json>();
    const QString roomId = data ? textOf(*data, "roomId") : QString();
    Json request = {{"userId", toStd(profileModel->userId())}, {"roomId", toStd(roomId)}};
    dispatchServiceEvent(ServiceEvent::JOIN_ROOM, request, keep(&JoinRaceRoomCommand::onJoined),
                         keep([this](const ServiceFault&) {
                             bingoStateModel->changeState(BingoStateEvent::CONNECT_FAILED);
                             return QString();
                         }));
    dispatchStateChange(BingoStateEvent::GAME_CONNECTING);
}

void JoinRaceRoomCommand::onJoined(const Json& reply) {
    // Without the room's status or the player's record there is no room to enter: a failed join.
    const Json* status = joinStatus(reply);
    const Json* user = status ? jsonread::member(*status, "user") : nullptr;
    if (!status || !user || !user->is_object()) {
        rlog(QStringLiteral("onJoined() the join answered no room status or no user"));
        bingoStateModel->changeState(BingoStateEvent::CONNECT_FAILED);
        return;
    }
    auto statusDTO = makeDTO<StatusDTO>(*status);
    // Must come before the connect below, which takes the room id from the model.
    gameRoomModel->setRoomId(statusDTO->roomDTO ? statusDTO->roomDTO->id : QString());
    // Without a characterId the profile keeps the character it had.
    if (const Json* character = jsonread::present(*user, "characterId"))
        profileModel->setCharacterId(loose::toInt32(loose::toNumber(*character)));
    broadcastServer->connect(gameRoomModel->roomId());
}

void UserRacePowerupServiceCommand::sendRequest() {
    const Json& request = record();
    raceGameRoomService->usePowerUp(requestId(), gameRoomModel->roundId(), jsonread::wholeNumber(request, "powerUpId"),
                                    textOf(request, "targetUserId"), profileModel->userId(), resultHandler(),
                                    faultHandler());
}

void PowerupTargetCommand::execute() {
    AbstractCommand::execute();
    // Works on a copy, so the event's own data is unchanged; an event without data starts from an
    // empty object.
    Json request = event->dataAs<Json>() ? *event->dataAs<Json>() : Json::object();
    request["userId"] = toStd(Model::userId());
    request["roomId"] = toStd(gameRoomModel->roomId());
    dispatchServiceEvent(
        ServiceEvent::USE_RACE_POWER_UP, request, [](const Json&) {}, [](const ServiceFault&) { return SILENT_FAIL; });
}

void NumberDaubCommand::execute() {
    AbstractCommand::execute();
    const Json* daubs = event->dataAs<Json>();
    if (!daubs || !daubs->is_object()) return;
    // Each inner brace is a key and value pair, which is what makes these lists JSON objects; an
    // entry of another shape would turn its list into an array.
    const Json message = {
        {"type", toStd(MESSAGE_TYPE)},
        {"data",
         {{"roundId", toStd(gameRoomModel->roundId())}, {"userId", toStd(profileModel->userId())}, {"daubs", *daubs}}}};
    broadcastServer->send(ROUTING_KEY, message);
}

void UserBoughtCardsCommand::execute() {
    AbstractCommand::execute();
    const auto* record = event->dataAs<std::shared_ptr<DTO>>();
    // The event carries a base DTO pointer, so a record of another type becomes null here and is
    // ignored below.
    auto bought = record ? std::dynamic_pointer_cast<UserBoughtCardsDTO>(*record) : nullptr;
    if (!bought || !bought->userDTO || bought->userDTO->id != profileModel->userId()) return;
    gameRoomModel->setHasBoughtCards(true);
    const auto& status = bought->statusDTO;
    // A message without its round says nothing about the room's state: the purchase is all it records.
    if (!status || !status->roundDTO || status->roundDTO->state.isEmpty()) return;
    // A round in preparation moves the game straight to the state for owned cards. Any other
    // non-empty state is passed on below as a GAME_STATUS event with the whole status.
    if (status->roundDTO->state == PREPARATION) {
        dispatchStateChange(BingoStateEvent::ROUND_RUNNING_WITHOUT_CARDS_WITH_BINGOS_OWNS_CARDS);
        return;
    }
    dispatch(std::make_shared<AMQPEvent>(AMQPEvent::GAME_STATUS, std::shared_ptr<StatusDTO>(status)));
}

}  // namespace caldmere
