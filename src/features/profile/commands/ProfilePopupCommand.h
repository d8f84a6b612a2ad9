#pragma once
// Opens the player's profile on the tab the event names (the account tab without one), on a
// city's postcard for the collections tab. The profile is a persistent view: nothing is queued.

#include "core/commands/AbstractCommand.h"
#include "core/events/BGameEvent.h"

namespace caldmere {

class ProfilePopupCommand : public AbstractCommand {
public:
    // Not recorded as the last command run.
    void execute() override;

private:
    InjectEvent<BGameEvent> event;
};

}  // namespace caldmere
