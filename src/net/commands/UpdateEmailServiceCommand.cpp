/*
 * Passes the command's data, read as text, to the profile service together with the user's id.
 */
#include "net/commands/UpdateEmailServiceCommand.h"

#include "net/commands/EventData.h"

namespace caldmere {

void UpdateEmailServiceCommand::sendRequest() {
    profileService->updateEmail(requestId(), eventdata::toText(data()), profileModel->userId(), resultHandler(),
                                faultHandler());
}

}  // namespace caldmere
