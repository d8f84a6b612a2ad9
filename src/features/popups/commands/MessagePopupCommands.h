#pragma once
// The error popup's command, which titles the popup and takes its message from the error the
// request carries, and the learn-more popup's, which only queues it.

#include "core/events/BGameEvent.h"
#include "features/popups/views/LearnMorePopupComponent.h"
#include "features/popups/views/MessagePopups.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class ErrorPopupCommand : public PopupCommand<ErrorPopupComponent> {
protected:
    void configurePopup() override;

private:
    InjectEvent<BGameEvent> event;
};

class LearnMorePopupCommand : public PopupCommand<LearnMorePopupComponent> {
public:
    LearnMorePopupComponent* instance() const { return popup(); }
};

}  // namespace caldmere
