#pragma once
// Hands each remote-log request to the remote error log. It skips the base step that records the
// last executed command, so a record names the command that ran before the request.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/ILogService.h"

namespace caldmere {

class LogCommand : public AbstractCommand {
public:
    void execute() override;

private:
    Inject<ILogService> logService;
    InjectEvent<LogEvent> event;
};

}  // namespace caldmere
