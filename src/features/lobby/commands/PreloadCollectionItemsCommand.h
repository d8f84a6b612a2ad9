#pragma once
// Loads the pictures of one city's collection items in the background: the city's group of the
// remote loader gets the items' addresses in order and starts 5 s later. A group that has loaded
// everything is left alone; a city whose collection is not known yet gets an empty list, which a
// later request within the delay replaces.

#include "core/commands/AbstractCommand.h"
#include "core/events/BGameEvent.h"

namespace caldmere {

class PreloadCollectionItemsCommand : public AbstractCommand {
public:
    static constexpr qint64 START_DELAY_MS = 5000;

    void execute() override;

private:
    InjectEvent<BGameEvent> event;
};

}  // namespace caldmere
