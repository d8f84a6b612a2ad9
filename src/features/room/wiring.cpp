/*
 * Fills the context's tables for the room, one function per area, so that each can be called in
 * its own place. The functions for views register QML types and then map a view to the mediator
 * that serves it; the others bind an event type to the command it triggers, or an interface to its
 * model. The game area, purchase, status, message and offer functions share registerQmlTypes(),
 * while tournament, winner list and chat register their own types.
 */
#include "features/room/Wiring.h"

#include "core/events/AMQPEvent.h"
#include "core/events/ServiceEvent.h"
#include "features/room/commands/ChatServiceCommand.h"
#include "features/room/commands/TournamentCommands.h"
#include "features/room/models/TournamentModel.h"
#include "features/room/views/BingoTournamentMediator.h"
#include "features/room/views/ChatComponentMediator.h"
#include "features/room/views/FixSizeContainer.h"
#include "features/room/views/Mediators.h"
#include "features/room/views/RoomBackdrop.h"
#include "features/room/views/WinnerListComponentMediator.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "ui/QmlTypes.h"
#include "ui/Stage.h"

namespace caldmere::room {

namespace {
// Runs again for each of the five functions that call it, so that none depends on another having
// gone first. Anything added here must therefore bear repeated registration.
void registerQmlTypes() {
    registerViewTypes<GameManagerComponent, FixSizeContainer, RoomBackdrop, CardPurchaseComponent,
                      GameWaitPurchaseComponent, BuyMoreTooltip, TrialPayComponent, MessageWindowComponent,
                      TipComponent, GameStatusComponent, UrgencyAnimationComponent>();
    // These are resource paths, so moving either file means changing its string here.
    registerSkinPieces({QStringLiteral("qrc:/features/room/skins/RoomCounter.qml"),
                        QStringLiteral("qrc:/features/room/skins/StatusIndicator.qml")});
}
}  // namespace

void mapGameArea(MediatorMap& mediatorMap) {
    registerQmlTypes();
    // Both mappings of this area pass false, where the other areas take the default of map().
    mediatorMap.map<Stage, GameManagerPlacement>(false);
    // The game area stays for the run, over the lobby as in a room.
    mediatorMap.map<GameManagerComponent, GameManagerComponentMediator>(false);
}

void mapCardPurchase(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<CardPurchaseComponent, CardPurchaseComponentMediator>();
}

void mapRoundStatus(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<GameStatusComponent, GameStatusComponentMediator>();
    mediatorMap.map<GameWaitPurchaseComponent, GameWaitPurchaseComponentMediator>();
}

void mapMessageWindow(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<MessageWindowComponent, MessageWindowComponentMediator>();
}

void mapRoomOffers(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<TrialPayComponent, TrialPayComponentMediator>();
    mediatorMap.map<TipComponent, TipComponentMediator>();
    mediatorMap.map<UrgencyAnimationComponent, UrgencyAnimationComponentMediator>();
    mediatorMap.map<BuyMoreTooltip, BuyMoreTooltipMediator>();
}

// Whoever asks for ITournamentModel shares one TournamentModel and its state.
void mapTournamentModel(Injector& injector) { injector.mapSingleton<ITournamentModel, TournamentModel>(); }

void mapTournamentNotifications(CommandMap& commandMap) {
    commandMap.map<TournamentStatusCommand>(AMQPEvent::TOURNAMENT_STATUS);
}

void mapChatServiceEvent(CommandMap& commandMap) { commandMap.map<ChatServiceCommand>(ServiceEvent::CHAT); }

void mapTournamentServiceEvent(CommandMap& commandMap) {
    commandMap.map<GetTournamentLeaderboardServiceCommand>(ServiceEvent::GET_TOURNAMENT_LEADERBOARD);
}

void mapTournamentMediators(MediatorMap& mediatorMap) {
    // BingoTournamentIR is registered for QML alone and gets no mediator below.
    registerViewTypes<BingoTournamentComponent, BingoTournamentIR>();
    mediatorMap.map<BingoTournamentComponent, BingoTournamentMediator>();
}

void mapWinnerListMediators(MediatorMap& mediatorMap) {
    // WinnerIRComponent needs no mediator: its data and itemIndex arrive as properties.
    registerViewTypes<WinnerListComponent, WinnerIRComponent>();
    mediatorMap.map<WinnerListComponent, WinnerListComponentMediator>();
}

void mapChatMediators(MediatorMap& mediatorMap) {
    registerViewTypes<ChatComponent>();
    mediatorMap.map<ChatComponent, ChatComponentMediator>();
}

}  // namespace caldmere::room
