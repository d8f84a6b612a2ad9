#pragma once
// Level-ups held back while a bingo round or a slot spin must not be interrupted. It announces
// nothing; writing false to the flag hands every held level-up back to the bus, oldest first.

#include "core/contracts/ILevelUpQueueModel.h"
#include "framework/Bus.h"
#include "framework/Injector.h"

namespace caldmere {

class LevelUpQueueModel : public ILevelUpQueueModel {
public:
    bool isActivated() const override { return isActivated_; }
    void setIsActivated(bool activated) override;
    bool isEmpty() const override { return levelUps_.empty(); }
    std::vector<std::shared_ptr<LevelUpDTO>> levelUps() const override { return levelUps_; }
    void setLevelUps(std::vector<std::shared_ptr<LevelUpDTO>> levelUps) override { levelUps_ = std::move(levelUps); }
    void add(const std::shared_ptr<LevelUpDTO>& levelUp) override;
    void clear() override { levelUps_.clear(); }

private:
    Inject<Bus> eventDispatcher;
    bool isActivated_ = false;
    std::vector<std::shared_ptr<LevelUpDTO>> levelUps_;
};

}  // namespace caldmere
