#pragma once
// The slot machine's rows of the context's tables: its model and what the spin cycle shares, the
// slots service, and the commands that open a machine, spin it and settle a spin on leaving. The
// configurations in app/ call these in their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class Injector;
class MediatorMap;

namespace slots {

// The slot machine model and the spin ledger.
void mapModels(Injector& injector);
// "SlotsService" on the game server.
void mapRemoteServices(Injector& injector);
// Opening a machine, starting and ending a spin; only with the classic slot machine.
void mapSlotsEvent(CommandMap& commandMap);
// The "joinCity" and "spin" calls.
void mapServiceEvent(CommandMap& commandMap);
// Leaving the room settles a spin under way.
void mapRoomExit(CommandMap& commandMap);
// The pay table popup of the open machine; only with the classic slot machine.
void mapPayTablePopup(CommandMap& commandMap);
// The results popup of a finished tournament; only with tournaments.
void mapTournamentResults(CommandMap& commandMap);
// The jackpot ticker's mediator (a step the mediator configuration does not run).
void mapJackPot(MediatorMap& mediatorMap);

// Fetching a machine's pictures ahead of its opening.
void mapPreload(CommandMap& commandMap);
// The slot machine's view and its mediator; the game area makes the view through its maker.
void mapSlotsGame(MediatorMap& mediatorMap);

}  // namespace slots
}  // namespace caldmere
