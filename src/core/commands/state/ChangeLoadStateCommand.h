#pragma once
// The start-up states: the loaded state leads on into the lobby.

#include "core/commands/AbstractChangeStateCommand.h"

namespace caldmere {

class ChangeLoadStateCommand : public AbstractChangeStateCommand {
public:
    void execute() override;
};

}  // namespace caldmere
