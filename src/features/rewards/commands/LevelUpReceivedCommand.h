#pragma once
// A level-up from the server: held in the queue while it is active, else shown at once as the
// level-up popup. Either way the next room's assets are preloaded and the app event goes out, so a
// queued record raises those twice (on arrival and on release).

#include "core/commands/AbstractCommand.h"
#include "core/contracts/ILevelUpQueueModel.h"
#include "core/events/AMQPEvent.h"

namespace caldmere {

class LevelUpReceivedCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<AMQPEvent> event;
    Inject<ILevelUpQueueModel> levelUpQueue;
};

}  // namespace caldmere
