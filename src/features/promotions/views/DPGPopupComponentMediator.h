#pragma once
// Drives the daily prize popup from the game state: entering spinning starts the play and the
// wheel, the won prize shows in celebrateWin, and the action button spins, stops or buys by state.
// The stop button shows only once the play's answer is in.

#include "core/commands/AbstractMediator.h"
#include "core/contracts/IDPGModel.h"
#include "features/promotions/views/DPGPopupComponent.h"

namespace caldmere {

class DPGPopupComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;
    void initializeViewListeners() override;

private:
    DPGPopupComponent* view() const { return qobject_cast<DPGPopupComponent*>(viewObject()); }
    void onStateUpdate();
    void onActionButton();

    Inject<IDPGModel> dpgModel;
};

}  // namespace caldmere
