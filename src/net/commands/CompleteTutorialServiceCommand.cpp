#include "net/commands/CompleteTutorialServiceCommand.h"

#include "assets/sound/SoundSingleton.h"
#include "net/commands/EventData.h"

namespace caldmere {

void CompleteTutorialServiceCommand::sendRequest() {
    profileService->completeTutorial(requestId(), eventdata::toText(data()), profileModel->userId(), resultHandler(),
                                     faultHandler());
    // The tutorial lowered the music; it comes back as soon as the tutorial is over, not on the reply.
    if (configurationModel->fennBehavior() || configurationModel->corraBehavior())
        SoundSingleton::instance().musicPlayer->setVolumePercent(100);
}

}  // namespace caldmere
