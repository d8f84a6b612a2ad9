#pragma once
// Asks the lobby screen for the lobby list on the first valid session after start-up and after
// each logout, so each login asks once, and passes the lobby, city, friends and tutorial events of
// the bus on to the screen. It stays for the whole run, while the player is in a room too.

#include "core/commands/AbstractMediator.h"

namespace caldmere {

class LobbyComponent;

class LobbyComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    void listenForSession();

    InjectView<LobbyComponent> view;
    Subscription session_;
    Subscription showPlay_;
};

}  // namespace caldmere
