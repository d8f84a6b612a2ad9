/*
 * Sends the profile request at once, or holds it until the model is no longer frozen. Either way
 * the base execute leads to sendRequest, and onResult raises the result as an event before the
 * caller hears.
 */
#include "net/commands/GetProfileServiceCommand.h"

#include "core/events/ServiceResultEvent.h"

namespace caldmere {

void GetProfileServiceCommand::execute() {
    if (!profileModel->isModelUpdateFrozen()) {
        AbstractServiceCommand::execute();
        return;
    }
    auto* model = dynamic_cast<AbstractModel*>(profileModel.get());
    if (!model) return;
    // The listener keeps this command alive until the thaw; the subscription ends with it.
    thaw_ = model->bindings().on(PropertyChangeEvent::PROPERTY_CHANGE, keep([this](const EventPtr&) {
                                     // Other property changes arrive here too; while the model is
                                     // still frozen they are passed over and the wait goes on.
                                     if (profileModel->isModelUpdateFrozen()) return;
                                     thaw_ = Subscription();
                                     AbstractServiceCommand::execute();
                                 }));
}

void GetProfileServiceCommand::sendRequest() {
    profileService->getProfile(requestId(), profileModel->userId(), resultHandler(), faultHandler());
}

void GetProfileServiceCommand::onResult(const Json& reply) {
    // Stays null when the reply has no result; PROFILE_LOADED is raised even so.
    Json result;
    if (reply.is_object() && reply.contains("result")) result = reply["result"];
    dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::PROFILE_LOADED, result));
    AbstractServiceCommand::onResult(reply);
}

}  // namespace caldmere
