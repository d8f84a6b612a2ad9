#pragma once
// Passes the history board the called numbers, the fetched round state and each round status.

#include "core/commands/AbstractMediator.h"
#include "features/cards/views/HistoryComponent.h"

namespace caldmere {

class HistoryComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<HistoryComponent> view;
};

}  // namespace caldmere
