#pragma once
// Opens the survey a billboard names: asks the server to start it and puts the popup, active, at the
// front of the queue, so that it is the next one shown once the billboard has closed. The start
// reply fills the popup, now or once its skin is made.

#include "core/events/BGameEvent.h"
#include "features/popups/views/SurveyPopup.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class SurveyPopupCommand : public PopupCommand<SurveyPopup> {
public:
    SurveyPopupCommand() { frontOfQueue = true; }

protected:
    void configurePopup() override;

private:
    InjectEvent<BGameEvent> event;
};

}  // namespace caldmere
