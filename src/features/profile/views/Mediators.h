#pragma once
// The profile's mediators. Most add no listeners of their own: attaching them gives their views the
// bus and the models.

#include "core/commands/AbstractMediator.h"
#include "features/profile/views/AccountTabComponent.h"
#include "features/profile/views/AchievementTabComponent.h"
#include "features/profile/views/FriendsAccountTabComponent.h"
#include "features/profile/views/FriendsAchievementTabComponent.h"
#include "features/profile/views/ProfileComponent.h"
#include "platform/Clock.h"

namespace caldmere {

class ProfileComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override {
        if (view) view->setClock(clock.shared());
    }

private:
    InjectView<ProfileComponent> view;
    Inject<Clock> clock;
};

class AccountTabComponentMediator : public AbstractMediator {
    InjectView<AccountTabComponent> view;
};

class AchievementTabComponentMediator : public AbstractMediator {
    InjectView<AchievementTabComponent> view;
};

// Sends the friend a power-up gift from the tab's buttons; the answer decides whether they stay usable.
class FriendsAccountTabComponentMediator : public AbstractMediator {
public:
    void initializeViewListeners() override;

private:
    InjectView<FriendsAccountTabComponent> view;
};

class FriendsAchievementTabComponentMediator : public AbstractMediator {
    InjectView<FriendsAchievementTabComponent> view;
};

class AchievementItemRendererMediator : public AbstractMediator {
    InjectView<AchievementItemRenderer> view;
};

}  // namespace caldmere
