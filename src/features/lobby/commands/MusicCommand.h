#pragma once
// Plays, stops and mutes the background music. Each city of the two bingo lobbies loops a track of
// its own, "City" + n + "Music" in the first lobby of the list and "City" + p + "_" + n + "Music"
// in the lobby at position p; the classic-slots lobby is quiet. Not recorded as the last command:
// music events never show in the remote error log.

#include "framework/Command.h"
#include "framework/Event.h"
#include "platform/Clock.h"

namespace caldmere {

class ILobbyModel;
class IConfigurationModel;

class MusicCommand : public Command {
public:
    static constexpr qint64 UNMUTE_REPLAY_DELAY_MS = 15;

    void execute() override;
    // The track of the current city, or none outside the bingo lobbies.
    static QString trackFor(const ILobbyModel& lobbies);

private:
    void playCityMusic();

    InjectEvent<Event> event;
    Inject<ILobbyModel> lobbyModel;
    Inject<IConfigurationModel> configurationModel;
    Inject<Clock> clock;
};

}  // namespace caldmere
