#include "net/commands/SkipTutorialServiceCommand.h"

#include "net/commands/EventData.h"

namespace caldmere {

void SkipTutorialServiceCommand::sendRequest() {
    profileService->skipTutorial(requestId(), eventdata::toText(data()), profileModel->userId(), resultHandler(),
                                 faultHandler());
}

}  // namespace caldmere
