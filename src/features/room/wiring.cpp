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
#include "ui/Stage.h"

#include <QQmlEngine>

namespace caldmere::room {

namespace {
void registerQmlTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    const char* const uri = "Caldmere";
    qmlRegisterType<GameManagerComponent>(uri, 1, 0, "GameManagerComponent");
    qmlRegisterType<FixSizeContainer>(uri, 1, 0, "FixSizeContainer");
    qmlRegisterType<RoomBackdrop>(uri, 1, 0, "RoomBackdrop");
    qmlRegisterType<CardPurchaseComponent>(uri, 1, 0, "CardPurchaseComponent");
    qmlRegisterType<GameWaitPurchaseComponent>(uri, 1, 0, "GameWaitPurchaseComponent");
    qmlRegisterType<BuyMoreTooltip>(uri, 1, 0, "BuyMoreTooltip");
    qmlRegisterType<TrialPayComponent>(uri, 1, 0, "TrialPayComponent");
    qmlRegisterType<MessageWindowComponent>(uri, 1, 0, "MessageWindowComponent");
    qmlRegisterType<TipComponent>(uri, 1, 0, "TipComponent");
    qmlRegisterType<GameStatusComponent>(uri, 1, 0, "GameStatusComponent");
    qmlRegisterType<UrgencyAnimationComponent>(uri, 1, 0, "UrgencyAnimationComponent");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/features/room/skins/RoomCounter.qml")), uri, 1, 0, "RoomCounter");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/features/room/skins/StatusIndicator.qml")), uri, 1, 0, "StatusIndicator");
}
}  // namespace

void mapGameArea(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<Stage, GameManagerPlacement>(false);
    // The game area stays for the run, over the lobby as in a room.
    mediatorMap.map<GameManagerComponent, GameManagerComponentMediator>(false);
}

void mapRoomViews(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<CardPurchaseComponent, CardPurchaseComponentMediator>();
    mediatorMap.map<GameWaitPurchaseComponent, GameWaitPurchaseComponentMediator>();
    mediatorMap.map<BuyMoreTooltip, BuyMoreTooltipMediator>();
    mediatorMap.map<TrialPayComponent, TrialPayComponentMediator>();
    mediatorMap.map<MessageWindowComponent, MessageWindowComponentMediator>();
    mediatorMap.map<TipComponent, TipComponentMediator>();
    mediatorMap.map<GameStatusComponent, GameStatusComponentMediator>();
    mediatorMap.map<UrgencyAnimationComponent, UrgencyAnimationComponentMediator>();
}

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
