#pragma once
// Connects the power-up bar to the bus: the daubs, the deal, the round's end and the way back to
// buying cards, super charged switched on, and the server's confirmation of a use. The commands of
// each of these types have run when the bar hears it.

#include "core/commands/AbstractMediator.h"
#include "features/round/views/PowerupBarComponent.h"

namespace caldmere {

class PowerupBarComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<PowerupBarComponent> view;
};

}  // namespace caldmere
