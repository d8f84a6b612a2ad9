/*
 * Turns bus events into calls on the bar, and drops them while there is no view. Only the daub
 * event has its data read, and it is ignored unless that is a JSON object; for the others the type
 * alone is enough.
 */
#include "features/round/views/PowerupBarComponentMediator.h"

#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"

namespace caldmere {

void PowerupBarComponentMediator::initializeContextListeners() {
    addContextListener(BGameEvent::DAUBED_NUMBER, [this](const EventPtr& event) {
        const auto* data = std::static_pointer_cast<AbstractEvent>(event)->dataAs<Json>();
        if (!view || !data || !data->is_object()) return;
        // A missing "valid", or one that is not a boolean, counts as false, and the bar does not
        // charge on such a daub.
        const Json& valid = data->value("valid", Json(false));
        view->onNumberDaubed(data->value("number", 0), valid.is_boolean() && valid.get<bool>());
    });
    addContextListener(AMQPEvent::USER_RECEIVED_CARDS, [this](const EventPtr&) {
        if (view) view->onGameStart();
    });
    // These three types share one handler, which resets the bar.
    for (const QString& type : {BGameEvent::END, BGameEvent::BACK_TO_PURCHASE_STATE, BGameEvent::ENTER_LOBBY})
        addContextListener(type, [this](const EventPtr&) {
            if (view) view->onGameStateChange();
        });
    addContextListener(BGameEvent::ACTIVATE_SUPER_CHARGED_POWER_UP, [this](const EventPtr&) {
        if (view) view->onActivateSuperCharged();
    });
    addContextListener(AMQPEvent::USER_USED_NORMAL_POWER_UP, [this](const EventPtr&) {
        if (view) view->usedNormalPowerUp();
    });
}

}  // namespace caldmere
