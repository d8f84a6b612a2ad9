#pragma once
// Connects the ball strip to the bus: every update of the called numbers, and the round's end, the
// way back to buying cards and the entry to the lobby, which empty it. The strip stays mediated
// while hidden, so that it still empties the called numbers then.

#include "core/commands/AbstractMediator.h"
#include "features/cards/views/NumberScrollComponent.h"

namespace caldmere {

class NumberScrollComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<NumberScrollComponent> view;
};

}  // namespace caldmere
