/*
 * Sends the command's data as text with the user's id, or in test mode hands a mock reply to the
 * result handler at once.
 */
#include "net/commands/SkipTutorialServiceCommand.h"

#include "net/TutorialMocks.h"
#include "net/commands/EventData.h"

namespace caldmere {

void SkipTutorialServiceCommand::sendRequest() {
    if (TutorialMocks::TEST_MODE) {
        resultHandler()(TutorialMocks::skipTutorial());
        return;
    }
    profileService->skipTutorial(requestId(), eventdata::toText(data()), profileModel->userId(), resultHandler(),
                                 faultHandler());
}

}  // namespace caldmere
