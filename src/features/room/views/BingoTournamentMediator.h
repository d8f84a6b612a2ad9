#pragma once
// Hands the tournament model to the room's tournament panel after each of its updates.

#include "core/commands/AbstractMediator.h"
#include "features/room/views/BingoTournamentComponent.h"

namespace caldmere {

class BingoTournamentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<BingoTournamentComponent> view;
    Inject<ITournamentModel> tournamentModel;
};

}  // namespace caldmere
