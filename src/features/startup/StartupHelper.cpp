/*
 * Both setters and addSuccessCall() strike a type off one waiting list, and the call that empties
 * it posts the finished event, so init() must have filled the list first.
 */
#include "features/startup/StartupHelper.h"

#include "core/events/ServiceEvent.h"
#include "core/events/StartupEvent.h"

namespace caldmere::startup {

void StartupHelper::setGetProfileSuccess(bool) { addSuccessCall(ServiceEvent::GET_PROFILE); }

void StartupHelper::setGetLobbiesSuccess(bool) { addSuccessCall(ServiceEvent::GET_LOBBIES); }

void StartupHelper::init(bool) {
    required_ = {ServiceEvent::GET_LOBBIES, ServiceEvent::GET_PROFILE};
    completed_ = false;
}

void StartupHelper::addSuccessCall(const QString& type) {
    // A type not awaited, such as a second profile, ends here.
    if (required_.removeAll(type) == 0) return;
    checkComplete();
}

void StartupHelper::checkComplete() {
    if (completed_ || !required_.isEmpty()) return;
    completed_ = true;
    dispatch(std::make_shared<StartupEvent>(StartupEvent::STARTUP_MANAGER_FINISHED));
}

}  // namespace caldmere::startup
