#pragma once
// Keeps the lobby tabs' looks with the lobby (from its first list on), and on phones takes the tabs away while a slot
// machine is open, until the next back navigation. It stays for the run.

#include "core/commands/AbstractMediator.h"

namespace caldmere {

class LobbySelectorComponent;

class LobbySelectorComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<LobbySelectorComponent> view;
    bool hiddenForSlots_ = false;
};

}  // namespace caldmere
