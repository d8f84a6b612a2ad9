#pragma once
// The room feature's rows of the context's tables. The tournament of the room: its model, the
// leaderboard request and the status broadcasts; the chat request; and the tournament panel, the
// winner list and the chat among the views of a bingo room. The configurations in app/ call these
// in their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace room {

// The tournament model, shared with the slot machine.
void mapTournamentModel(Injector& injector);
// "tournament-status", only where tournaments are on.
void mapTournamentNotifications(CommandMap& commandMap);
// The leaderboard request, only where tournaments are on.
void mapTournamentServiceEvent(CommandMap& commandMap);
// The chat line to the server.
void mapChatServiceEvent(CommandMap& commandMap);
// The room's tournament panel and its rows; their QML types too.
void mapTournamentMediators(MediatorMap& mediatorMap);
// The winner list and its rows; their QML types too.
void mapWinnerListMediators(MediatorMap& mediatorMap);
// The room chat; its QML type too.
void mapChatMediators(MediatorMap& mediatorMap);

}  // namespace room
}  // namespace caldmere
