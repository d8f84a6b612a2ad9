/*
 * Builds the super-charged settings from the event's JSON, stores them in the power-up model
 * before the room activates the power-up, then plays its sound.
 */
#include "features/round/commands/ActivateSuperChargedPowerUpCommand.h"

#include "assets/sound/SoundSingleton.h"
#include "core/records/PowerupDTO.h"
#include "core/records/SuperChargedSettingsDTO.h"

namespace caldmere {

void ActivateSuperChargedPowerUpCommand::execute() {
    AbstractCommand::execute();
    // An event without JSON data gives settings made from an empty object.
    const Json* settings = event ? event->dataAs<Json>() : nullptr;
    powerupModel->setSuperChargedSettings(makeDTO<SuperChargedSettingsDTO>(settings ? *settings : Json::object()));
    gameRoomModel->activateFullRoundPowerUp(PowerupDTO::SUPER_CHARGED);
    SoundSingleton::instance().effectPlayer->play(SOUND);
}

}  // namespace caldmere
