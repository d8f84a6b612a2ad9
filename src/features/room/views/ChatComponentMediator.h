#pragma once
// Connects the chat to the room: each game-chat broadcast, the clear on leaving the room, the slot
// machine's big win and view status, and the sent line (the keyboard closes, analytics hear of it).

#include "core/commands/AbstractMediator.h"
#include "core/contracts/IConfigurationModel.h"
#include "features/room/views/ChatComponent.h"

namespace caldmere {

class ChatComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;
    void initializeViewListeners() override;

private:
    InjectView<ChatComponent> view;
    Inject<Clock> clock;
    Inject<Random> random;
    Inject<IConfigurationModel> configurationModel;
};

}  // namespace caldmere
