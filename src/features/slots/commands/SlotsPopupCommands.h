#pragma once
// The popups of the slot machine and its tournaments: the results of a finished tournament, at
// the front of the queue, which pays the balances of its message when it closes; and the pay table
// of the open machine.

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/SlotsEvent.h"
#include "features/slots/views/TournamentResultsPopup.h"
#include "ui/popups/AbstractPopupCommand.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere {

class TournamentResultsPopupCommand : public PopupCommand<TournamentResultsPopup> {
public:
    TournamentResultsPopupCommand() { frontOfQueue = true; }
    void execute() override;

protected:
    void configurePopup() override;
    void onClose() override;

private:
    InjectEvent<AMQPEvent> event;
    Inject<IProfileModel> profileModel;
    std::shared_ptr<UserFinishedTournamentDTO> record_;
};

class SlotsPayoutsPopupCommand : public PopupCommand<SlotsPayTablePopup> {
protected:
    void configurePopup() override;

private:
    Inject<IConfigurationModel> configurationModel;
};

}  // namespace caldmere
