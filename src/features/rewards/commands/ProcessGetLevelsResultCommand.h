#pragma once
// Takes the level table of the login batch: the `xp` of each level record, in level order, becomes
// the model's thresholds. Nothing is derived or announced here; the profile that follows in the
// same batch sets the player's experience and derives the level from this table.

#include "core/commands/AbstractServiceResultCommand.h"
#include "core/contracts/ILevelModel.h"

namespace caldmere {

class ProcessGetLevelsResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

protected:
    Inject<ILevelModel> levelModel;
};

}  // namespace caldmere
