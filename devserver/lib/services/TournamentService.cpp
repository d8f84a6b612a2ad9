// The tournament service: the leaderboard of a room's or a slot machine's running tournament.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/DevServer.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/rooms/Rooms.h"
#include "devserver/lib/services/Services.h"

namespace caldmere::devserver {

namespace {

const QString Service = QStringLiteral("TournamentService");

// [tournament id]: every player of the tournament with place and points, best first.
Json getLeaderboard(CallContext& context) {
    const QString id = textOf(context.parameter(0));
    if (const Tournament* machine = context.server().slotTournaments().find(id))
        return reply::ok({{"leaderboard", machine->leaderboard()}});
    Room* room = context.server().rooms().roomOfTournament(id);
    if (!room || !room->tournament)
        return reply::failure(code::InvalidParameter, QStringLiteral("No such tournament."));
    return reply::ok({{"leaderboard", room->tournament->leaderboard()}});
}

}  // namespace

void addTournamentService(HandlerTable& table) { table.add(Service, QStringLiteral("getLeaderboard"), getLeaderboard); }

}  // namespace caldmere::devserver
