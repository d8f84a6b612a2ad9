/*
 * Connects the race round's bus events to the progress view, the target picker and the avatar
 * selector. Each listener checks that its view still exists, takes the record or JSON it needs out
 * of the event, and makes the matching view call. Two helpers unpack the payloads and give null
 * when the event holds something else, which leaves the decision to the view.
 */
#include "features/race/views/RaceGameMediators.h"

#include "core/events/BGameEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/records/UserReceivedPowerUpDTO.h"
#include "features/race/views/RaceGameViews.h"

namespace caldmere {

namespace {
// The record an event carries, given as itself or as a record of the base type.
template <class T>
std::shared_ptr<T> recordOf(const EventPtr& event) {
    const auto* typed = dynamic_cast<const AbstractEvent*>(event.get());
    if (!typed) return nullptr;
    // The exact type is tried first; a base-type record is then cast down, which gives null if it
    // is some other record.
    if (const auto* own = typed->dataAs<std::shared_ptr<T>>()) return *own;
    if (const auto* base = typed->dataAs<std::shared_ptr<DTO>>()) return std::dynamic_pointer_cast<T>(*base);
    return nullptr;
}

std::shared_ptr<RacePowerUpDTO> receivedPowerUpOf(const EventPtr& event) {
    const auto record = recordOf<UserReceivedPowerUpDTO>(event);
    return record ? record->powerUpDTO : nullptr;
}

Json pointsPerUserOf(const EventPtr& event) {
    const auto* typed = dynamic_cast<const AbstractEvent*>(event.get());
    const Json* data = typed ? typed->dataAs<Json>() : nullptr;
    // A null Json stands for no usable points, and the picker's updateRanks() ignores anything
    // that is not an object.
    if (!data || !data->is_object() || !data->contains("pointsPerUser")) return Json();
    return (*data)["pointsPerUser"];
}
}  // namespace

void RaceGameProgressComponentMediator::initializeContextListeners() {
    addContextListener(BGameEvent::ME_RECEIVED_POWER_UP, [this](const EventPtr& event) {
        if (view) view->receivedPowerUp(receivedPowerUpOf(event));
    });
    addContextListener(BGameEvent::RACE_PROGRESS_CHANGED, [this](const EventPtr&) {
        if (view) view->updateProgress();
    });
    addContextListener(BGameEvent::POWER_UP_USED_ON_ME, [this](const EventPtr& event) {
        if (view) view->powerUpUsedOnMe(recordOf<RacePowerUpDTO>(event));
    });
    addContextListener(BGameEvent::POWER_UP_EXPIRED, [this](const EventPtr&) {
        if (view) view->powerUpExpired();
    });
    // Using a power-up resets the view too: the request that onPowerupReadyClick() dispatches
    // comes back here and ends the ready state.
    for (const QString& type : {BGameEvent::ROUND_START, BGameEvent::END, ServiceEvent::USE_RACE_POWER_UP})
        addContextListener(type, [this](const EventPtr&) {
            if (view) view->reset();
        });
}

void RacePowerupTargetSelectorComponentMediator::initializeContextListeners() {
    addContextListener(BGameEvent::ME_RECEIVED_POWER_UP, [this](const EventPtr& event) {
        if (view) view->receivedPowerUp(receivedPowerUpOf(event));
    });
    addContextListener(BGameEvent::DISPLAY_POWERUP_TARGETING, [this](const EventPtr&) {
        if (view) view->show();
    });
    addContextListener(BGameEvent::RACE_PROGRESS_CHANGED, [this](const EventPtr& event) {
        if (view) view->updateRanks(pointsPerUserOf(event));
    });
    addContextListener(BGameEvent::ROUND_START, [this](const EventPtr&) {
        if (!view) return;
        // The seats are filled before a phone makes the picker visible, so it does not appear with
        // the last round's opponents.
        view->onRoundStart();
        if (AbstractSkinnableComponent::isPhone() && gameRoomModel->isRace()) view->setPhoneVisibility(true);
    });
    addContextListener(BGameEvent::END, [this](const EventPtr&) {
        if (!view) return;
        view->hide();
        // Comes after hide(), because it re-applies the last show request; on phones that stops
        // any blink and takes the picker off the screen.
        view->setPhoneVisibility(false);
    });
}

void QuibAvatarSelectorMediator::initializeContextListeners() {
    addContextListener(BGameEvent::CONNECTED_TO_ROOM, [this](const EventPtr&) {
        if (view) view->onConnectedToRoomHandler();
    });
}

}  // namespace caldmere
