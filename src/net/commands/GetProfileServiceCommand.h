#pragma once
// Fetches the player's profile and hands its result to the profile processor. While the profile
// is frozen (an end-of-round popup, a prize-game play) the request waits for the thaw and is sent
// then, so that the caller still hears back.

#include "core/contracts/IProfileService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class GetProfileServiceCommand : public AbstractServiceCommand {
public:
    void execute() override;

protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    Inject<IProfileService> profileService;

private:
    Subscription thaw_;
};

}  // namespace caldmere
