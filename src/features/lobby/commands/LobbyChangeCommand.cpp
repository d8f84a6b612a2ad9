/*
 * Turns the lobby id carried by the event into three flags on the lobby model, exactly one of
 * which is set to true, then plays an entry sound chosen from those flags.
 */
#include "features/lobby/commands/LobbyChangeCommand.h"

#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/ILobbyModel.h"
#include "core/events/BillboardEvent.h"

namespace caldmere {

void LobbyChangeCommand::execute() {
    AbstractCommand::execute();
    const QString* id = event ? event->dataAs<QString>() : nullptr;
    const QString lobby = id ? *id : QString();
    // All three flags are cleared first, so the branches below need to raise just one, whichever
    // lobby was open before.
    lobbyModel->setInNormalLobby(false);
    lobbyModel->setInSpecialtyLobby(false);
    lobbyModel->setInClassicSlotsLobby(false);
    if (lobby == LobbyEvent::LOBBY_SPECIAL) {
        lobbyModel->setInSpecialtyLobby(true);
        lobbyModel->setCurrentCityIndex(0);
    } else if (lobby == LobbyEvent::LOBBY_CLASSIC_SLOTS) {
        lobbyModel->setInClassicSlotsLobby(true);
        dispatch(std::make_shared<BillboardEvent>(BillboardEvent::TRIGGER,
                                                  BillboardEvent::BILLBOARD_ENTER_CLASSIC_SLOTS_LOBBY));
    } else {
        lobbyModel->setInNormalLobby(true);
    }
    // The flag set above picks the sound, so classic slots share the specialty one.
    SoundSingleton::instance().effectPlayer->play(lobbyModel->inNormalLobby() ? SoundConst::NORMAL_ROOMS_ENTRY
                                                                              : SoundConst::SPECIALTY_ROOMS_ENTRY);
}

}  // namespace caldmere
