/*
 * Reads the typed line from the request's record and sends it, with the player's id, to one of two
 * chat services, chosen by the lobby the player is in.
 */
#include "features/room/commands/ChatServiceCommand.h"

#include "core/records/GameRoomVO.h"
#include "core/records/JsonRead.h"
#include "core/util/Model.h"

namespace caldmere {

void ChatServiceCommand::sendRequest() {
    const Json* typed = jsonread::present(record(), "message");
    // The line goes as typed, blanks and all.
    const QString message = typed ? loose::toText(*typed) : QString();
    const QString userId = Model::userId();
    // The slots service is optional; where it is not mapped, the line goes to the game-room
    // service instead.
    if (lobbyModel->inClassicSlotsLobby() && slotsService) {
        const GameRoomPtr machine = lobbyModel->currentCasinoGame();
        const QString gameId = machine ? QString::number(machine->realId) : QString();
        slotsService->chat(requestId(), gameId, message, userId, resultHandler(), faultHandler());
        return;
    }
    gameRoomService->chat(requestId(), userId, gameRoomModel->roomId(), message, resultHandler(), faultHandler());
}

}  // namespace caldmere
