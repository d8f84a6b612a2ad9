/*
 * Stores the catalogue, then derives both counts from it in one pass. The model update goes out
 * after list and counts are written, so its listeners read values of the same load. An answer that
 * is not an array changes nothing in the model.
 */
#include "features/profile/commands/ProcessGetAchievementsResultCommand.h"

#include "core/events/ThirdPartyEvent.h"
#include "core/records/JsonRead.h"

namespace caldmere {

void ProcessGetAchievementsResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    const auto* list = std::any_cast<Json>(&data());
    if (!list || !list->is_array()) {
        log(QStringLiteral("execute() no achievement list in the answer"));
        return;
    }
    achievementModel->setTotalAchievements(*list);
    qint32 count = 0;
    qint32 owned = 0;
    Json ownedPictures = Json::array();
    for (const Json& entry : *list) {
        ++count;
        const Json* own = jsonread::present(entry, "own");
        // Entries without the flag still count towards the total: own true, own false and no own
        // give count 3, owned 1.
        if (!own || !loose::toBoolean(*own)) continue;
        ++owned;
        if (const Json* image = jsonread::present(entry, "image"); image && image->is_string())
            ownedPictures.push_back(*image);
    }
    log(QStringLiteral("execute() owned pictures"), QString::fromStdString(ownedPictures.dump()));
    achievementModel->setAchievementCount(count);
    achievementModel->setAchievementOwnedCount(owned);
    achievementModel->dispatchModelUpdated();
    dispatch(std::make_shared<ThirdPartyEvent>(ThirdPartyEvent::LOAD_3RD_PARTY_ACHIEVEMENTS));
}

}  // namespace caldmere
