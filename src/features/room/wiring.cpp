#include "features/room/Wiring.h"

#include "core/events/AMQPEvent.h"
#include "core/events/ServiceEvent.h"
#include "features/room/commands/ChatServiceCommand.h"
#include "features/room/commands/TournamentCommands.h"
#include "features/room/models/TournamentModel.h"
#include "features/room/views/BingoTournamentMediator.h"
#include "features/room/views/ChatComponentMediator.h"
#include "features/room/views/WinnerListComponentMediator.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"

#include <QQmlEngine>

namespace caldmere::room {

namespace {
const char* const kUri = "Caldmere";
}  // namespace

void mapTournamentModel(Injector& injector) { injector.mapSingleton<ITournamentModel, TournamentModel>(); }

void mapTournamentNotifications(CommandMap& commandMap) {
    commandMap.map<TournamentStatusCommand>(AMQPEvent::TOURNAMENT_STATUS);
}

void mapTournamentServiceEvent(CommandMap& commandMap) {
    commandMap.map<GetTournamentLeaderboardServiceCommand>(ServiceEvent::GET_TOURNAMENT_LEADERBOARD);
}

void mapChatServiceEvent(CommandMap& commandMap) { commandMap.map<ChatServiceCommand>(ServiceEvent::CHAT); }

void mapTournamentMediators(MediatorMap& mediatorMap) {
    static const bool registered = [] {
        qmlRegisterType<BingoTournamentComponent>(kUri, 1, 0, "BingoTournamentComponent");
        qmlRegisterType<BingoTournamentIR>(kUri, 1, 0, "BingoTournamentIR");
        return true;
    }();
    Q_UNUSED(registered);
    mediatorMap.map<BingoTournamentComponent, BingoTournamentMediator>();
}

void mapWinnerListMediators(MediatorMap& mediatorMap) {
    static const bool registered = [] {
        qmlRegisterType<WinnerListComponent>(kUri, 1, 0, "WinnerListComponent");
        qmlRegisterType<WinnerIRComponent>(kUri, 1, 0, "WinnerIRComponent");
        return true;
    }();
    Q_UNUSED(registered);
    mediatorMap.map<WinnerListComponent, WinnerListComponentMediator>();
}

void mapChatMediators(MediatorMap& mediatorMap) {
    static const bool registered = [] {
        qmlRegisterType<ChatComponent>(kUri, 1, 0, "ChatComponent");
        return true;
    }();
    Q_UNUSED(registered);
    mediatorMap.map<ChatComponent, ChatComponentMediator>();
}

}  // namespace caldmere::room
