/*
 * Both commands run the base step first, then write a Json answer into a friend model.
 */
#include "features/profile/commands/FriendProfileResultCommands.h"

#include "core/records/UserVO.h"

namespace caldmere {

void ProcessFriendProfileResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    const auto* result = std::any_cast<Json>(&data());
    // Without a user object the friend's model keeps what it had.
    if (!result || !result->is_object() || !result->contains("user") || !(*result)["user"].is_object()) {
        log(QStringLiteral("execute() no user in the friend's profile"));
        return;
    }
    if (auto user = makeVO<UserVO>((*result)["user"])) friendProfileModel->parseUserVO(*user);
}

void ProcessFriendAchievementsResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    const auto* list = std::any_cast<Json>(&data());
    // An answer that is not Json still stores an empty list, so no earlier friend's achievements
    // remain.
    friendAchievementModel->setAllAchievements(list ? *list : Json::array());
}

}  // namespace caldmere
