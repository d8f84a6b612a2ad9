#pragma once
// Tells the server that the player skipped a tutorial ("bingo" or "slots").

#include "core/contracts/IProfileService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class SkipTutorialServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;

    Inject<IProfileService> profileService;
};

}  // namespace caldmere
