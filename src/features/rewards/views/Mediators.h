#pragma once
// The mediators of the end-of-game popup and its frames. The popup's turns the frames' requests
// into moves; the frames' give their view its collaborators and end its busy flag when a count-up
// ends; the chest's and the achievement tile's only give their view its collaborators.

#include "core/commands/AbstractMediator.h"
#include "features/rewards/views/EOGAchievementFrameComponent.h"
#include "features/rewards/views/EOGAchievementItemRenderer.h"
#include "features/rewards/views/EOGCelebrationFrameComponent.h"
#include "features/rewards/views/EOGLevelUpFrameComponent.h"
#include "features/rewards/views/EOGPopupComponent.h"
#include "features/rewards/views/EOGTreasureChestFrameComponent.h"
#include "features/rewards/views/TreasureChestIR.h"

namespace caldmere {

class EOGPopupMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;
    void initializeViewListeners() override;

private:
    InjectView<EOGPopupComponent> view;
    bool openChestsRequested_ = false;
    bool getKeysAndOpenRequested_ = false;
};

class EOGCelebrationFrameMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<EOGCelebrationFrameComponent> view;
};

class EOGTreasureChestFrameMediator : public AbstractMediator {};

class TreasureChestIRMediator : public AbstractMediator {};

class EOGAchievementFrameMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<EOGAchievementFrameComponent> view;
};

class EOGAchievementItemRendererMediator : public AbstractMediator {};

class EOGLevelUpFrameMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<EOGLevelUpFrameComponent> view;
};

}  // namespace caldmere
