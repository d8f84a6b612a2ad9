#pragma once
// Sends the configuration model's three sound switches to the server.

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IProfileService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class SaveSettingsServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;

    Inject<IProfileService> profileService;
    Inject<IConfigurationModel> configurationModel;
};

}  // namespace caldmere
