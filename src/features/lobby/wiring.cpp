#include "features/lobby/Wiring.h"

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/MusicEvent.h"
#include "features/lobby/commands/LobbyChangeCommand.h"
#include "features/lobby/commands/MusicCommand.h"
#include "features/lobby/commands/NavigationBackCommand.h"
#include "features/lobby/commands/PreloadNextLevelRoomAssetsCommand.h"
#include "features/lobby/views/CityArt.h"
#include "features/lobby/views/CitySelectorComponent.h"
#include "features/lobby/views/CitySelectorComponentMediator.h"
#include "features/lobby/views/ClassicSlotsGameIRComponent.h"
#include "features/lobby/views/LobbyComponent.h"
#include "features/lobby/views/LobbyComponentMediator.h"
#include "features/lobby/views/LobbyScreenPlacement.h"
#include "features/lobby/views/LobbySelectorComponent.h"
#include "features/lobby/views/LobbySelectorComponentMediator.h"
#include "features/lobby/views/SlotsGameListComponent.h"
#include "features/lobby/views/SlotsGameListMediator.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "ui/Stage.h"

#include <QQmlEngine>

namespace caldmere::lobby {

namespace {
void registerViewTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    const char* const uri = "Caldmere";
    qmlRegisterType<LobbyComponent>(uri, 1, 0, "LobbyComponent");
    qmlRegisterType<LobbySelectorComponent>(uri, 1, 0, "LobbySelectorComponent");
    qmlRegisterType<CitySelectorComponent>(uri, 1, 0, "CitySelectorComponent");
    qmlRegisterType<SlotsGameListComponent>(uri, 1, 0, "SlotsGameListComponent");
    qmlRegisterType<ClassicSlotsGameIRComponent>(uri, 1, 0, "ClassicSlotsGameIRComponent");
    qmlRegisterType<CityArt>(uri, 1, 0, "CityArt");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/features/lobby/skins/PayoutPanel.qml")), uri, 1, 0, "PayoutPanel");
}
}  // namespace

void mapMusicEvent(CommandMap& commandMap) {
    for (const QString& type : {MusicEvent::PLAY, MusicEvent::STOP, MusicEvent::MUTE, MusicEvent::UNMUTE,
                                MusicEvent::MUTE_TEMPORARY, MusicEvent::UNMUTE_TEMPORARY})
        commandMap.map<MusicCommand>(type);
}

void mapNavigationAndPreloads(CommandMap& commandMap) {
    commandMap.map<LobbyChangeCommand>(LobbyEvent::LOBBY_CHANGE);
    commandMap.map<NavigationBackCommand>(BGameEvent::NAVIGATION_BACK);
    commandMap.map<PreloadNextLevelRoomAssetsCommand>(BGameEvent::PRELOAD_NEXT_LEVEL_ROOM_ASSETS);
}

void mapLobby(MediatorMap& mediatorMap) {
    registerViewTypes();
    mediatorMap.map<Stage, LobbyScreenPlacement>(false);
    // These three listen for the whole run, while the player is in a room too.
    mediatorMap.map<LobbyComponent, LobbyComponentMediator>(false);
    mediatorMap.map<LobbySelectorComponent, LobbySelectorComponentMediator>(false);
    mediatorMap.map<CitySelectorComponent, CitySelectorComponentMediator>(false);
    mediatorMap.map<SlotsGameListComponent, SlotsGameListMediator>();
    mediatorMap.map<ClassicSlotsGameIRComponent, ClassicSlotsGameIRMediator>();
}

}  // namespace caldmere::lobby
