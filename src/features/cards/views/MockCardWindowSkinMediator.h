#pragma once
// The developer card panel's mediator: it listens to nothing and only hands the panel its
// collaborators when the panel joins the window.

#include "core/commands/AbstractMediator.h"
#include "features/cards/views/MockCardWindowComponent.h"

namespace caldmere {

class MockCardWindowSkinMediator : public AbstractMediator {
private:
    InjectView<MockCardWindowComponent> view;
};

}  // namespace caldmere
