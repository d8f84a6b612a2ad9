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
// The slot machine's connection, pay table popup and spin, and its ledger settled when its room is left.
void mapSlotsEvent(CommandMap& commandMap);
// The results popup of a finished tournament; only with tournaments.
void mapTournamentResults(CommandMap& commandMap);
// Joining the slot machine's city.
void mapJoinCityRequest(CommandMap& commandMap);
// The slot machine's spin.
void mapSpinRequest(CommandMap& commandMap);
// Fetching a machine's pictures ahead of its opening.
void mapPreload(CommandMap& commandMap);
// The jackpot ticker's mediator (a step the mediator configuration does not run).
void mapJackPot(MediatorMap& mediatorMap);

// The slot machine's view and its mediator; the game area makes the view through its maker.
void mapSlotsGame(MediatorMap& mediatorMap);

}  // namespace slots
}  // namespace caldmere
