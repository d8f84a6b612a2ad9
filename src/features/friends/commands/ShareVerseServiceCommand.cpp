/*
 * Reads the event's data as a story and hands it to the Facebook service; a player who is not a
 * Facebook user is stopped earlier, with a log line.
 */
#include "features/friends/commands/ShareVerseServiceCommand.h"

#include "core/records/StoryDTO.h"

namespace caldmere {

void ShareVerseServiceCommand::execute() {
    AbstractCommand::execute();
    if (!profileModel->isFacebookUser()) {
        log(QStringLiteral("cannot share verse on this platform"));
        return;
    }
    const auto story = serviceEvent ? recordIn<StoryDTO>(serviceEvent->data()) : nullptr;
    facebookService->shareVerse(story, keep([this](const Json& answer) { serviceEvent->onResult()(answer); }));
}

}  // namespace caldmere
