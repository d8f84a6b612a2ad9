#include "features/popups/commands/SurveyPopupCommand.h"

#include "core/events/ServiceEvent.h"
#include "ui/popups/PopupQueue.h"

#include <QPointer>

namespace caldmere {

void SurveyPopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    popup()->setIsActive(true);
    popup()->setClock(clock.shared());
    QPointer<SurveyPopup> survey(popup());
    dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::START_SURVEY, event ? event->data() : std::any{},
        [survey](const Json& reply) {
            if (survey) survey->onStartResult(reply);
        },
        [](const ServiceFault&) { return QString(); }));
}

}  // namespace caldmere
