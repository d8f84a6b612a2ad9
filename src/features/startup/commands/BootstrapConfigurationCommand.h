#pragma once
// The first command of every run: starts the start-up manager, opens the analytics session and
// decides how the player logs in from the stored last login.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IStartupManager.h"

namespace caldmere::startup {

class BootstrapConfigurationCommand : public AbstractCommand {
public:
    void execute() override;

private:
    Inject<IStartupManager> startupManager;
    Inject<IConfigurationModel> configurationModel;
    Inject<Injector> injector;
    std::vector<Subscription> nativeAnswers_;
};

}  // namespace caldmere::startup
