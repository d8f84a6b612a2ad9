#pragma once
// The race end-of-game popup's mediator hands the frames' payouts to the popup's count-up; the two
// frames' mediators give them their collaborators and hear nothing.

#include "core/commands/AbstractMediator.h"

namespace caldmere {

class RaceEOGPopupComponent;

class RaceEOGPopupMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<RaceEOGPopupComponent> view;
};

class RaceEOGCelebrationFrameMediator : public AbstractMediator {};
class RaceEOGAchievementFrameMediator : public AbstractMediator {};

}  // namespace caldmere
