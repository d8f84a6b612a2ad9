/*
 * Copies the three switches into a fresh record at the moment of sending and hands it to the
 * profile service as an object, with the user's id.
 */
#include "net/commands/SaveSettingsServiceCommand.h"

#include "core/records/SettingsDTO.h"

namespace caldmere {

void SaveSettingsServiceCommand::sendRequest() {
    SettingsDTO settings;
    settings.effectsMuted = configurationModel->effectsMuted();
    settings.musicMuted = configurationModel->musicMuted();
    settings.voiceMuted = configurationModel->voiceMuted();
    profileService->saveSettings(requestId(), settings.toObject(), profileModel->userId(), resultHandler(),
                                 faultHandler());
}

}  // namespace caldmere
