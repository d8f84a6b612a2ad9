/*
 * Sends the race room operations through the inherited _call, each as a positional JSON array. The
 * user id closes every array, wherever it stands in the method's own parameters. Daubs and result
 * data are already JSON and are nested as they are, while ids pass through text() first.
 */
#include "net/services/RaceGameRoomService.h"

#include "core/contracts/RaceGameRoomServiceAPI.h"

namespace caldmere {

namespace {
// Returns Json and not a plain string, so that ids can stand in one braced list beside numbers and
// nested JSON.
Json text(const QString& value) { return toStd(value); }
}  // namespace

RaceGameRoomService::RaceGameRoomService() : AbstractRPCService(RaceGameRoomServiceAPI::SERVICE_NAME) {}

void RaceGameRoomService::callBingo(RequestId requestId, const QString& roundId, const QString& cardId,
                                    const Json& daubs, const QString& userId, ResultHandler onResult,
                                    FaultHandler onFault) {
    _call(requestId, RaceGameRoomServiceAPI::CALL_BINGO,
          Json::array({text(roundId), text(cardId), daubs, text(userId)}), std::move(onResult), std::move(onFault));
}

void RaceGameRoomService::evaluateResult(RequestId requestId, const QString& userId, const QString& roundId,
                                         const Json& resultData, ResultHandler onResult, FaultHandler onFault) {
    // With user "u", round "r" and result data D the array is ["r", D, "u"]. The two ids are both
    // strings, so the compiler would not notice if they changed places.
    _call(requestId, RaceGameRoomServiceAPI::EVALUATE_RESULT, Json::array({text(roundId), resultData, text(userId)}),
          std::move(onResult), std::move(onFault));
}

void RaceGameRoomService::purchaseCards(RequestId requestId, const QString& characterId, const QString& userId,
                                        const QString& roomId, qint32, ResultHandler onResult, FaultHandler onFault) {
    // The parameters arrive as character, user, room and leave as room, character, user: "c", "u",
    // "m" become ["m", "c", "u"]. The card count has no name in this definition because nothing
    // reads it.
    _call(requestId, RaceGameRoomServiceAPI::BUY_CARDS, Json::array({text(roomId), text(characterId), text(userId)}),
          std::move(onResult), std::move(onFault));
}

void RaceGameRoomService::usePowerUp(RequestId requestId, const QString& roundId, qint32 powerUpId,
                                     const QString& targetUserId, const QString& userId, ResultHandler onResult,
                                     FaultHandler onFault) {
    // The power-up id stays a number between the string ids. The target user comes before the user
    // id that ends the list.
    _call(requestId, RaceGameRoomServiceAPI::USE_POWERUP,
          Json::array({text(roundId), powerUpId, text(targetUserId), text(userId)}), std::move(onResult),
          std::move(onFault));
}

}  // namespace caldmere
