#pragma once
// Switches among the three lobbies of the lobby list: normal bingo, specialty bingo and classic
// slots. The specialty lobby always opens on its first city; the normal lobby keeps the city it
// had. Anything that is not the specialty or the slots id means the normal lobby.

#include "core/commands/AbstractCommand.h"
#include "core/events/LobbyEvent.h"

namespace caldmere {

class LobbyChangeCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<LobbyEvent> event;
};

}  // namespace caldmere
