#pragma once
// Stores the e-mail address the player linked; the link popup listens to the callbacks.

#include "core/contracts/IProfileService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class UpdateEmailServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;

    Inject<IProfileService> profileService;
};

}  // namespace caldmere
