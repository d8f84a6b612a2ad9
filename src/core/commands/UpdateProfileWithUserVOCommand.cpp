/*
 * Fills the profile model before announcing it, so listeners read the new values; without a player
 * the profile and power-ups stay as they were.
 */
#include "core/commands/UpdateProfileWithUserVOCommand.h"

#include "core/records/UserVO.h"

namespace caldmere {

void UpdateProfileWithUserVOCommand::execute() {
    AbstractCommand::execute();
    const auto* user = event ? event->dataAs<std::shared_ptr<UserVO>>() : nullptr;
    if (!user || !*user) return;
    profileModel->parseUserVO(**user);
    profileModel->dispatchModelUpdated();
    if ((*user)->powerups) powerUpsModel->updateWith((*user)->powerups);
}

}  // namespace caldmere
