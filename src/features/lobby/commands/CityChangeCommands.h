#pragma once
// Moving the lobby's current city: to the next or previous one (wrapping round), to the city of the
// player's level, or to the last unlocked one; every change ends with one changeComplete, and every
// changeComplete starts the music of the city it leads to. Built on the plain command: neither
// is recorded as the last command executed.

#include "core/contracts/ILevelModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/events/CityEvent.h"
#include "framework/Command.h"
#include "platform/Clock.h"

namespace caldmere {

class CityChangeCommand : public Command {
public:
    // Until the level (and, for the level's city, the room list) is known, it looks again this often.
    static constexpr qint64 RETRY_MS = 25;

    void execute() override;

private:
    void next();
    void previous();
    void forLevel();
    void highest();
    void complete(const QString& cause);

    InjectEvent<CityEvent> event;
    Inject<ILobbyModel> lobbyModel;
    Inject<ILevelModel> levelModel;
    Inject<Clock> clock;
};

// Asks the lobby screen to refresh the texts of its current city.
class NavigateToCityForLevelCommand : public Command {
public:
    void execute() override;
};

}  // namespace caldmere
