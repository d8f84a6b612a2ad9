/*
 * Sends the status request for the current player and leaves reply and fault to the inherited
 * handlers.
 */
#include "net/commands/GetDailyBonusStatusServiceCommand.h"

namespace caldmere {

void GetDailyBonusStatusServiceCommand::sendRequest() {
    profileService->getDailyBonusStatus(requestId(), profileModel->userId(), resultHandler(), faultHandler());
}

}  // namespace caldmere
