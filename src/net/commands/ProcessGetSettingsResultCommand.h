#pragma once
// Applies the player's three sound switches, as the login batch or a settings call brought them,
// to the configuration model and to the effect, voice and music channels.

#include "core/commands/AbstractServiceResultCommand.h"
#include "core/contracts/IConfigurationModel.h"

namespace caldmere {

class ProcessGetSettingsResultCommand : public AbstractServiceResultCommand {
public:
    void execute() override;

    // The server's settings object (or its JSON text); nothing when it is missing.
    static void apply(const std::any& settings, IConfigurationModel& configuration);

protected:
    Inject<IConfigurationModel> configurationModel;
};

}  // namespace caldmere
