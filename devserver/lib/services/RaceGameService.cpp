// "RaceGameService": the calls of a player in a race room. Race rounds are not played here (a race
// room's round waits for players, see joinRoom), so a purchase, a bingo, a result and a power-up
// of a race room are refused as calls on a round that has not started; a room or round id that is
// no race room's is refused as unknown.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/HandlerTable.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

namespace caldmere::devserver {

namespace {

inline constexpr int InvalidGameRound = -9;
inline constexpr int GameIdInvalid = -201;

// The race room a room id or one of its round ids ("race:2:room:1:round:1") names.
bool isRaceRoom(CallContext& context, const QString& id) {
    for (const Json& city : context.data().raceCities)
        for (const Json& room : city.value("rooms", Json::array())) {
            const QString roomId = textOf(room.value("id", Json()));
            if (id == roomId || id.startsWith(roomId + QStringLiteral(":round:"))) return true;
        }
    return false;
}

Json refuse(CallContext& context, const Json& userId, const Json& roomOrRound) {
    if (!context.isOwnId(userId)) return CallContext::notYours();
    if (!isRaceRoom(context, textOf(roomOrRound)))
        return reply::failure(GameIdInvalid, QStringLiteral("No such race room."));
    return reply::failure(InvalidGameRound, QStringLiteral("The race round has not started."));
}

// [room id, character id, user id]
Json buyCards(CallContext& context) { return refuse(context, context.parameter(2), context.parameter(0)); }
// [round id, card id, daub map, user id]
Json bingo(CallContext& context) { return refuse(context, context.parameter(3), context.parameter(0)); }
// [round id, result, user id]
Json evaluateResult(CallContext& context) { return refuse(context, context.parameter(2), context.parameter(0)); }
// [round id, power-up id, target user id, user id]
Json usePowerUp(CallContext& context) { return refuse(context, context.parameter(3), context.parameter(0)); }

}  // namespace

void addRaceGameService(HandlerTable& table) {
    const QString service = QStringLiteral("RaceGameService");
    table.add(service, QStringLiteral("buyCards"), buyCards);
    table.add(service, QStringLiteral("bingo"), bingo);
    table.add(service, QStringLiteral("evaluateResult"), evaluateResult);
    table.add(service, QStringLiteral("usePowerUp"), usePowerUp);
}

}  // namespace caldmere::devserver
