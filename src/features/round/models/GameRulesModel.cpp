/*
 * Answers rule questions by choosing, on each call, between the super-charged settings, the
 * current room's record and the built-in defaults. A missing room is normal here: it leads to the
 * defaults, or to a power-up choice without room limits.
 */
#include "features/round/models/GameRulesModel.h"

#include "core/records/GameRoomVO.h"
#include "core/records/PowerupDTO.h"
#include "core/records/PowerupVO.h"
#include "core/records/SuperChargedSettingsDTO.h"

namespace caldmere {

qint32 GameRulesModel::timeBetweenNumbers() const {
    const GameRoomPtr room = lobbyModel->currentGameRoom();
    // A room value of 8 is used as it is; zero, a negative value or no room gives 5.
    return room && room->timeBetweenNumbers > 0 ? room->timeBetweenNumbers : DEFAULT_TIME_BETWEEN_NUMBERS;
}

// The null check belongs here because daubsToActivatePowerUp() and cooldown() dereference the
// settings as soon as this returns true.
bool GameRulesModel::superCharged() const {
    return gameRoomModel->isSuperCharged() && powerupModel->superChargedSettings() != nullptr;
}

qint32 GameRulesModel::daubsToActivatePowerUp() const {
    return superCharged() ? powerupModel->superChargedSettings()->daubsToActivate : DEFAULT_DAUBS_TO_ACTIVATE;
}

qint32 GameRulesModel::cooldown() const {
    if (superCharged()) return powerupModel->superChargedSettings()->cooldown;
    const GameRoomPtr room = lobbyModel->currentGameRoom();
    // Super-charged settings win over the room, and a room cooldown of zero counts as not set,
    // giving 30.
    return room && room->powerUpCooldown != 0 ? room->powerUpCooldown : DEFAULT_COOLDOWN;
}

std::shared_ptr<PowerupVO> GameRulesModel::getPowerUpForDisplay() {
    if (configurationModel->tutorialEnabled() &&
        (configurationModel->fennBehavior() || configurationModel->corraBehavior()))
        return std::make_shared<PowerupVO>(PowerupDTO::SINGLE_DAUB);
    const GameRoomPtr room = lobbyModel->currentGameRoom();
    Json odds;
    // Stays empty when the room names no restriction, which is different from a list that permits
    // nothing.
    std::optional<QList<qint32>> permitted;
    bool free = false;
    if (room) {
        odds = room->powerUpOdds;
        free = room->isPowerUpsFree();
        if (!room->permittedPowerUps.isNone) {
            QList<qint32> kinds;
            for (const Json& kind : room->permittedPowerUps.items)
                kinds.push_back(loose::toInt32(loose::toNumber(kind)));
            permitted = kinds;
        }
    }
    // Power-ups already active for the whole round are passed on as excluded.
    QList<qint32> excluded;
    for (qint32 kind : gameRoomModel->activeFullRoundPowerUps()) excluded.push_back(kind);
    return powerupModel->getPowerupForDisplay(odds, permitted, free, excluded);
}

void GameRulesModel::consumePowerUp(const std::shared_ptr<PowerupVO>& powerup) {
    if (!powerup) return;
    const GameRoomPtr room = lobbyModel->currentGameRoom();
    powerupModel->consumePowerup(*powerup, room && room->isPowerUpsFree());
}

}  // namespace caldmere
