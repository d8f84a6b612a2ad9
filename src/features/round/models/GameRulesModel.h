#pragma once
// The rules of the room the player is in, read afresh from the room's record, the round's
// full-round power-ups and the inventory on every call; it stores nothing.

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IGameRulesModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IPowerupModel.h"

namespace caldmere {

class GameRulesModel : public AbstractModel, public IGameRulesModel {
public:
    static constexpr qint32 DEFAULT_TIME_BETWEEN_NUMBERS = 5;
    static constexpr qint32 DEFAULT_DAUBS_TO_ACTIVATE = 3;
    static constexpr qint32 DEFAULT_COOLDOWN = 30;

    QString updateEventConstant() const override { return ModelUpdateEvent::GAME_MODEL; }

    qint32 timeBetweenNumbers() const override;
    qint32 daubsToActivatePowerUp() const override;
    qint32 cooldown() const override;
    std::shared_ptr<PowerupVO> getPowerUpForDisplay() override;
    void consumePowerUp(const std::shared_ptr<PowerupVO>& powerup) override;

private:
    // Super charged is on and its settings have come.
    bool superCharged() const;

    Inject<ILobbyModel> lobbyModel;
    Inject<IGameRoomModel> gameRoomModel;
    Inject<IPowerupModel> powerupModel;
    Inject<IConfigurationModel> configurationModel;
};

}  // namespace caldmere
