#pragma once
// The race room views' mediators: they route the race round's bus events to their views and hold no
// state. The message window's hears nothing: its base hears the room's own events.

#include "core/commands/AbstractMediator.h"
#include "core/contracts/IGameRoomModel.h"

namespace caldmere {

class RaceGameProgressComponent;
class RacePowerupTargetSelectorComponent;
class RaceMessageWindowComponent;
class QuibAvatarSelector;

class RaceGameProgressComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<RaceGameProgressComponent> view;
};

// On phones the picker stays drawn through a race round: it turns phoneVisibility on as the round
// starts and off as it ends.
class RacePowerupTargetSelectorComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<RacePowerupTargetSelectorComponent> view;
    Inject<IGameRoomModel> gameRoomModel;
};

class RaceMessageWindowComponentMediator : public AbstractMediator {
    InjectView<RaceMessageWindowComponent> view;
};

class QuibAvatarSelectorMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<QuibAvatarSelector> view;
};

}  // namespace caldmere
