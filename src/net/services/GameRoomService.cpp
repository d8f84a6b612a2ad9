/*
 * Turns each room operation into one remote call: the arguments are packed into a positional JSON
 * array and passed to the base class's _call with the request id, the method name and both
 * handlers. The array carries no names, so position alone gives an argument its meaning, and four
 * methods use another order than their C++ signature. The class keeps no state of its own between
 * calls; results come back through the handlers.
 */
#include "net/services/GameRoomService.h"

#include "core/contracts/GameRoomServiceAPI.h"

namespace caldmere {

namespace {
// Makes an id or message a JSON string even when it consists of digits: room "12" is sent as "12",
// not as 12.
Json text(const QString& value) { return toStd(value); }
}  // namespace

// The service name is fixed here once, so the methods below supply only the method name.
GameRoomService::GameRoomService() : AbstractRPCService(GameRoomServiceAPI::SERVICE_NAME) {}

void GameRoomService::callBingo(RequestId requestId, const QString& roundId, const QString& cardId, const Json& daubs,
                                const QString& userId, ResultHandler onResult, FaultHandler onFault) {
    // daubs goes in unconverted as one nested element: [3, 9] gives ["r1", "c1", [3, 9], "u1"].
    _call(requestId, GameRoomServiceAPI::CALL_BINGO, Json::array({text(roundId), text(cardId), daubs, text(userId)}),
          std::move(onResult), std::move(onFault));
}

void GameRoomService::evaluateResult(RequestId requestId, const QString& userId, const QString& roomId,
                                     const QString& roundId, const Json& daubs, ResultHandler onResult,
                                     FaultHandler onFault) {
    // The user comes first and daubs last, unlike callBingo, where the user closes the list.
    _call(requestId, GameRoomServiceAPI::EVALUATE_RESULT,
          Json::array({text(userId), text(roomId), text(roundId), daubs}), std::move(onResult), std::move(onFault));
}

void GameRoomService::chat(RequestId requestId, const QString& userId, const QString& roomId, const QString& message,
                           ResultHandler onResult, FaultHandler onFault) {
    // The handlers were taken by value and are moved on here, as in the other methods, so they
    // must not be used after this call.
    _call(requestId, GameRoomServiceAPI::CHAT, Json::array({text(userId), text(roomId), text(message)}),
          std::move(onResult), std::move(onFault));
}

void GameRoomService::exitRoom(RequestId requestId, const QString& roomId, const QString& userId,
                               ResultHandler onResult, FaultHandler onFault) {
    _call(requestId, GameRoomServiceAPI::EXIT_ROOM, Json::array({text(roomId), text(userId)}), std::move(onResult),
          std::move(onFault));
}

void GameRoomService::freeEntry(RequestId requestId, const QString& userId, const QString& roomId,
                                ResultHandler onResult, FaultHandler onFault) {
    // Room and user change places: user "u1" and room "r1" are sent as ["r1", "u1"].
    _call(requestId, GameRoomServiceAPI::FREE_ENTRY, Json::array({text(roomId), text(userId)}), std::move(onResult),
          std::move(onFault));
}

void GameRoomService::joinRoom(RequestId requestId, const QString& userId, const QString& roomId,
                               ResultHandler onResult, FaultHandler onFault) {
    // Swapped as in freeEntry; keeping the signature's order would put the user id in the room's
    // place.
    _call(requestId, GameRoomServiceAPI::JOIN_ROOM, Json::array({text(roomId), text(userId)}), std::move(onResult),
          std::move(onFault));
}

void GameRoomService::joinCity(RequestId requestId, const QString& userId, qint32 cityId, ResultHandler onResult,
                               FaultHandler onFault) {
    // The city leads as a JSON number, though the signature names the user first: user "u1" and
    // city 3 give [3, "u1"].
    _call(requestId, GameRoomServiceAPI::JOIN_CITY, Json::array({cityId, text(userId)}), std::move(onResult),
          std::move(onFault));
}

void GameRoomService::openTreasureChests(RequestId requestId, const QString& userId, const QString& roundId,
                                         qint32 chestCount, ResultHandler onResult, FaultHandler onFault) {
    // The count closes the list as a number, for example ["u1", "r1", 2].
    _call(requestId, GameRoomServiceAPI::OPEN_TREASURE_CHESTS, Json::array({text(userId), text(roundId), chestCount}),
          std::move(onResult), std::move(onFault));
}

void GameRoomService::getLobbies(RequestId requestId, const QString& userId, ResultHandler onResult,
                                 FaultHandler onFault) {
    // A lone id still travels inside an array, as ["u1"].
    _call(requestId, GameRoomServiceAPI::GET_LOBBIES, Json::array({text(userId)}), std::move(onResult),
          std::move(onFault));
}

void GameRoomService::getCities(RequestId requestId, const QString& lobbyId, ResultHandler onResult,
                                FaultHandler onFault) {
    _call(requestId, GameRoomServiceAPI::GET_CITIES, Json::array({text(lobbyId)}), std::move(onResult),
          std::move(onFault));
}

void GameRoomService::purchaseCards(RequestId requestId, const QString& userId, const QString& roomId, qint32 cardCount,
                                    ResultHandler onResult, FaultHandler onFault) {
    // The user moves from first to last and the count sits between the ids: user "u1", room "r1"
    // and 4 cards give ["r1", 4, "u1"].
    _call(requestId, GameRoomServiceAPI::BUY_CARDS, Json::array({text(roomId), cardCount, text(userId)}),
          std::move(onResult), std::move(onFault));
}

void GameRoomService::getRoomState(RequestId requestId, const QString& roomId, ResultHandler onResult,
                                   FaultHandler onFault) {
    // No user id is part of this request, nor of getCities.
    _call(requestId, GameRoomServiceAPI::GET_ROOM_STATE, Json::array({text(roomId)}), std::move(onResult),
          std::move(onFault));
}

void GameRoomService::fixCard(RequestId requestId, const QString& roundId, const QString& cardId, const QString& userId,
                              ResultHandler onResult, FaultHandler onFault) {
    _call(requestId, GameRoomServiceAPI::FIX_CARD, Json::array({text(roundId), text(cardId), text(userId)}),
          std::move(onResult), std::move(onFault));
}

void GameRoomService::fixCards(RequestId requestId, const QString& roundId, const QString& userId,
                               ResultHandler onResult, FaultHandler onFault) {
    // The same list as fixCard's without the card id.
    _call(requestId, GameRoomServiceAPI::FIX_CARDS, Json::array({text(roundId), text(userId)}), std::move(onResult),
          std::move(onFault));
}

void GameRoomService::usePowerUp(RequestId requestId, const QString& roundId, qint32 powerUpType, const Json& daubs,
                                 const QString& userId, ResultHandler onResult, FaultHandler onFault) {
    // The type is a number between the round and the nested daubs: ["r1", 2, [3, 9], "u1"].
    _call(requestId, GameRoomServiceAPI::USE_POWER_UP, Json::array({text(roundId), powerUpType, daubs, text(userId)}),
          std::move(onResult), std::move(onFault));
}

void GameRoomService::exitGame(RequestId requestId, const QString& roomId, const QString& userId,
                               ResultHandler onResult, FaultHandler onFault) {
    // The arguments match exitRoom's, so only the method name tells the two calls apart.
    _call(requestId, GameRoomServiceAPI::EXIT_GAME, Json::array({text(roomId), text(userId)}), std::move(onResult),
          std::move(onFault));
}

}  // namespace caldmere
