#pragma once
// The room feature's rows of the context's tables: the game area that switches between the lobby,
// a bingo room and the slot machine, and the views around the cards of a bingo room; the room's
// tournament (its model, the leaderboard request and the status broadcasts) and the chat request.
// The configurations in app/ call these in their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace room {

// The game area on the stage and its mediator; its QML types too.
void mapGameArea(MediatorMap& mediatorMap);
// The buy-cards buttons; their QML types too.
void mapCardPurchase(MediatorMap& mediatorMap);
// The status panel and the wait for the next round's purchase.
void mapRoundStatus(MediatorMap& mediatorMap);
// The round message window.
void mapMessageWindow(MediatorMap& mediatorMap);
// The in-room offers, the tips and the urgency pop.
void mapRoomOffers(MediatorMap& mediatorMap);

// The tournament model, shared with the slot machine.
void mapTournamentModel(Injector& injector);
// "tournament-status", only where tournaments are on.
void mapTournamentNotifications(CommandMap& commandMap);
// The chat line to the server.
void mapChatServiceEvent(CommandMap& commandMap);
// The leaderboard request, only where tournaments are on.
void mapTournamentServiceEvent(CommandMap& commandMap);
// The room's tournament panel and its rows; their QML types too.
void mapTournamentMediators(MediatorMap& mediatorMap);
// The winner list and its rows; their QML types too.
void mapWinnerListMediators(MediatorMap& mediatorMap);
// The room chat; its QML type too.
void mapChatMediators(MediatorMap& mediatorMap);

}  // namespace room
}  // namespace caldmere
