/*
 * Fills the injector, command and mediator tables for playing a bingo round. The injector rows tie
 * contracts to their implementations, the command rows tie an event type to the command that runs
 * on it, and the one mediator row serves the power-up bar. Connection and game events are mapped
 * apart from the service events that stand for requests. The functions keep no state of their own,
 * so what they set up lives in the map passed in, apart from the QML types that mapGame()
 * registers.
 */
#include "features/round/Wiring.h"

#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "core/events/ServiceEvent.h"
#include "features/round/boosts/AutoBingoManager.h"
#include "features/round/boosts/DaubAlertManager.h"
#include "features/round/commands/ActivateSuperChargedPowerUpCommand.h"
#include "features/round/commands/GameRoomServiceCommands.h"
#include "features/round/commands/GoToRoomCommand.h"
#include "features/round/commands/RoomCommands.h"
#include "features/round/models/GameRoomModel.h"
#include "features/round/models/GameRulesModel.h"
#include "features/round/models/WinnerModel.h"
#include "features/round/views/PowerupBarButton.h"
#include "features/round/views/PowerupBarComponentMediator.h"
#include "features/round/views/PowerupProgressClip.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "ui/QmlTypes.h"

namespace caldmere::round {

// Each model is bound under its contract only, so code that asks the injector for the concrete
// class finds no row made here.
void mapModels(Injector& injector) {
    injector.mapSingleton<IGameRoomModel, GameRoomModel>();
    injector.mapSingleton<IGameRulesModel, GameRulesModel>();
    injector.mapSingleton<IWinnerModel, WinnerModel>();
}

void mapSingletons(Injector& injector) {
    // Asked for by their own class and through their contracts: one instance each.
    injector.mapSingleton<DaubAlertManager>();
    injector.mapAlias<IDaubAlertManager, DaubAlertManager>();
    injector.mapSingleton<AutoBingoManager>();
    injector.mapAlias<IAutoBingoManager, AutoBingoManager>();
}

void mapApplicationEvent(CommandMap& commandMap) { commandMap.map<AMQPConnectedCommand>(AMQPEvent::CONNECTED); }

void mapAMQPNotifications(CommandMap& commandMap) { commandMap.map<GameStatusCommand>(AMQPEvent::GAME_STATUS); }

// Two steps of one connection: the first event asks for the room, the second reports that it has
// been reached.
void mapRoomConnection(CommandMap& commandMap) {
    commandMap.map<ConnectToRoomCommand>(BGameEvent::CONNECT_TO_ROOM);
    commandMap.map<ConnectedToRoomCommand>(BGameEvent::CONNECTED_TO_ROOM);
}

void mapGameEnd(CommandMap& commandMap) { commandMap.map<GameEndCommand>(BGameEvent::END); }

void mapRoomEntryAndExit(CommandMap& commandMap) {
    commandMap.map<ExitRoomCommand>(BGameEvent::EXIT_ROOM);
    commandMap.map<GoToRoomCommand>(BGameEvent::GO_TO_ROOM);
    commandMap.map<GameInitializeCommand>(BGameEvent::INITIALIZE);
}

// ServiceEvent has a constant of the same name, mapped in mapRoundStateRequest() to a different
// command. Swapping the two event classes would still compile but run the wrong step.
void mapCurrentRoundState(CommandMap& commandMap) {
    commandMap.map<GetCurrentRoundStateCommand>(BGameEvent::GET_CURRENT_ROUND_STATE);
}

void mapSuperChargedPowerUp(CommandMap& commandMap) {
    commandMap.map<ActivateSuperChargedPowerUpCommand>(BGameEvent::ACTIVATE_SUPER_CHARGED_POWER_UP);
}

void mapCallBingoRequest(CommandMap& commandMap) { commandMap.map<CallBingoServiceCommand>(ServiceEvent::CALL_BINGO); }

void mapEvaluateResultsRequest(CommandMap& commandMap) {
    commandMap.map<EvaluateResultServiceCommand>(ServiceEvent::EVALUATE_RESULTS);
}

// EXIT_ROOM exists in BGameEvent too, where it runs ExitRoomCommand; the row here is for the
// service request.
void mapRoomRequests(CommandMap& commandMap) {
    commandMap.map<ExitRoomServiceCommand>(ServiceEvent::EXIT_ROOM);
    commandMap.map<ExitGameServiceCommand>(ServiceEvent::EXIT_GAME);
    commandMap.map<FreeEntryServiceCommand>(ServiceEvent::FREE_ENTRY);
    commandMap.map<FixCardServiceCommand>(ServiceEvent::FIX_CARD);
    commandMap.map<FixCardsServiceCommand>(ServiceEvent::FIX_CARDS);
    commandMap.map<JoinCityServiceCommand>(ServiceEvent::JOIN_CITY);
}

void mapCardsAndPowerUpRequests(CommandMap& commandMap) {
    commandMap.map<PurchaseCardsServiceCommand>(ServiceEvent::PURCHASE_CARDS);
    commandMap.map<UsePowerUpServiceCommand>(ServiceEvent::USE_POWER_UP);
}

void mapRoundStateRequest(CommandMap& commandMap) {
    commandMap.map<GetCurrentRoundStateServiceCommand>(ServiceEvent::GET_CURRENT_ROUND_STATE);
}

void mapGame(MediatorMap& mediatorMap) {
    // All three views become known to QML, but only the bar gets a mediator; the clip and the
    // button have no row.
    registerViewTypes<PowerupBarComponent, PowerupProgressClip, PowerupBarButton>();
    mediatorMap.map<PowerupBarComponent, PowerupBarComponentMediator>();
}

}  // namespace caldmere::round
