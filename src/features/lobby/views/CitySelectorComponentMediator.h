#pragma once
// Moves the city picture whenever a city change completes; it stays for the run.

#include "core/commands/AbstractMediator.h"

namespace caldmere {

class CitySelectorComponent;

class CitySelectorComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;

private:
    InjectView<CitySelectorComponent> view;
};

}  // namespace caldmere
