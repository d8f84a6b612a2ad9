#pragma once
// Achievements earned while a bingo round or a slot spin must not be interrupted wait here, their
// one-time tokens held out of the player's balance until the end-of-game popup has shown them. It
// announces nothing; writing false to the flag hands every held achievement back to the bus, each
// to be shown by itself, and releases the locked tokens.

#include "core/contracts/IAchievementsQueueModel.h"
#include "core/contracts/IProfileModel.h"

namespace caldmere {

class AchievementsQueueModel : public AbstractModel, public IAchievementsQueueModel {
public:
    bool isActivated() const override { return isActivated_; }
    void setIsActivated(bool activated) override;
    bool isEmpty() const override { return achievements_.empty(); }
    std::vector<std::shared_ptr<AchievementReceivedDTO>> achievements() const override { return achievements_; }
    void setAchievements(std::vector<std::shared_ptr<AchievementReceivedDTO>> achievements) override {
        achievements_ = std::move(achievements);
    }
    void add(const std::shared_ptr<AchievementReceivedDTO>& achievement) override;
    void clear() override { achievements_.clear(); }

private:
    Inject<IProfileModel> profileModel;
    bool isActivated_ = false;
    std::vector<std::shared_ptr<AchievementReceivedDTO>> achievements_;
};

}  // namespace caldmere
