#pragma once
// Asks the server for the daily bonus status; it changes nothing itself.

#include "core/contracts/IProfileService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class GetDailyBonusStatusServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;

    Inject<IProfileService> profileService;
};

}  // namespace caldmere
