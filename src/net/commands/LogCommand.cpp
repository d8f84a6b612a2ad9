/*
 * Forwards the event's value, caller and data to the log service, if there is an event.
 */
#include "net/commands/LogCommand.h"

namespace caldmere {

void LogCommand::execute() {
    log(QStringLiteral("execute()"));
    if (event) logService->sendMessage(event->value, event->caller, event->data());
}

}  // namespace caldmere
