#pragma once
// Redraws the machine list's page whenever the lobby model changes.

#include "core/commands/AbstractMediator.h"

namespace caldmere {

class SlotsGameListComponent;

class SlotsGameListMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<SlotsGameListComponent> view;
};

// Gives a machine of the list its collaborators; it listens to nothing.
class ClassicSlotsGameIRMediator : public AbstractMediator {};

}  // namespace caldmere
