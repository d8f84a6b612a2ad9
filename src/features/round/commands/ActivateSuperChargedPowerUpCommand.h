#pragma once
// The room confirmed the player's super-charged power-up: its settings rule the power-up bar
// until the round's full-round power-ups end.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/events/BGameEvent.h"

namespace caldmere {

class ActivateSuperChargedPowerUpCommand : public AbstractCommand {
public:
    static inline const QString SOUND = QStringLiteral("Supercharged");
    void execute() override;

private:
    InjectEvent<BGameEvent> event;
    Inject<IPowerupModel> powerupModel;
    Inject<IGameRoomModel> gameRoomModel;
};

}  // namespace caldmere
