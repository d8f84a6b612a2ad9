/*
 * Maps the type of a music event to an action on the shared music player. Play and unmute both end
 * in playCityMusic(), which asks trackFor() for a name built from the lobby model and loops it.
 */
#include "features/lobby/commands/MusicCommand.h"

#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/events/MusicEvent.h"
#include "core/util/Model.h"

namespace caldmere {

void MusicCommand::execute() {
    if (!event) return;
    const std::shared_ptr<ISoundPlayer>& music = SoundSingleton::instance().musicPlayer;
    const QString& type = event->type();
    if (type == MusicEvent::PLAY) {
        playCityMusic();
    } else if (type == MusicEvent::STOP) {
        music->stopAll();
    } else if (type == MusicEvent::MUTE) {
        music->setMuted(true);
    } else if (type == MusicEvent::UNMUTE) {
        music->setMuted(false);
        clock->defer(UNMUTE_REPLAY_DELAY_MS, keep([this] { playCityMusic(); }));
    } else if (type == MusicEvent::MUTE_TEMPORARY) {
        // The temporary pair works through the volume alone and leaves the muted flag as it was.
        // Undoing it sets 100 percent, not an earlier level.
        music->setVolumePercent(0);
    } else if (type == MusicEvent::UNMUTE_TEMPORARY) {
        music->setVolumePercent(100);
    }
}

QString MusicCommand::trackFor(const ILobbyModel& lobbies) {
    if (lobbies.inClassicSlotsLobby()) return {};
    const LobbyPtr lobby = lobbies.currentLobby();
    if (!lobby) return {};
    // The index counts from zero and the track names from one: index 2 gives "City3Music" at
    // position 0 and "City1_3Music" at position 1.
    const int city = lobbies.currentCityIndex() + 1;
    const int position = lobbies.getLobbyIndex(lobby);
    if (position == 0) return QStringLiteral("City%1Music").arg(city);
    return QStringLiteral("City%1_%2Music").arg(position).arg(city);
}

void MusicCommand::playCityMusic() {
    if (configurationModel->musicMuted() && Model::debug()) return;
    const std::shared_ptr<ISoundPlayer>& music = SoundSingleton::instance().musicPlayer;
    if (lobbyModel->inClassicSlotsLobby()) {
        if (music->isCurrentlyPlaying()) music->stopAll();
        return;
    }
    const QString track = trackFor(*lobbyModel);
    // Without a track name the method ends before stopAll(), so music already playing goes on.
    if (track.isEmpty()) return;
    music->stopAll();
    // A track the library lacks plays nothing; the channel lets no error out.
    music->loop(track);
}

}  // namespace caldmere
