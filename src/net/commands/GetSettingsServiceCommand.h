#pragma once
// Asks the server for the player's sound switches and applies them as the settings result does.
// Nothing raises it in this build: the settings come with the login batch.

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IProfileService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class GetSettingsServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    Inject<IProfileService> profileService;
    Inject<IConfigurationModel> configurationModel;
};

}  // namespace caldmere
