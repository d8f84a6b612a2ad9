#pragma once
// Fills the daily prize game's model from a loaded game: the wheel's prizes, the day, the three
// allowances, the package that buys a spin and the time of the next free game; then announces it.

#include "core/commands/AbstractServiceResultCommand.h"
#include "core/contracts/IDPGModel.h"

namespace caldmere {

class ProcessGetDPGGameResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

    // A game object as the server sends it; anything else leaves the model as it was.
    static void apply(const Json& game, IDPGModel& model);

protected:
    Inject<IDPGModel> dpgModel;
};

}  // namespace caldmere
