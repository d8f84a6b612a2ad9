/*
 * Turns context events into calls on the popup and its frames, with the injected view tested
 * before each use. A request to open chests takes two steps, because the chest frame has to be on
 * the stage first: the popup moves on and a flag records the request, then the frame's arrival on
 * stage uses up the flag and starts the opening.
 */
#include "features/rewards/views/Mediators.h"

#include "core/events/EOGEvent.h"

namespace caldmere {

void EOGPopupMediator::initializeContextListeners() {
    addContextListener(EOGEvent::CONTINUE, [this](const EventPtr&) {
        if (view) view->next();
    });
    addContextListener(EOGEvent::BACK, [this](const EventPtr&) {
        if (view) view->gotoCelebrationFrame();
    });
    addContextListener(EOGEvent::UPDATE_PAYOUTS, [this](const EventPtr& event) {
        const auto* payouts = std::static_pointer_cast<AbstractEvent>(event)->dataAs<EOGEvent::Payouts>();
        // An event without payouts still runs the animation, with an empty object for the amounts
        // and null for the power-ups.
        if (view)
            view->animatePayouts(payouts ? payouts->amounts : Json::object(),
                                 payouts ? payouts->powerUpsData : nullptr);
    });
    addContextListener(EOGEvent::OPEN_CHESTS, [this](const EventPtr&) {
        if (!view) return;
        view->next(false);
        openChestsRequested_ = true;
    });
    addContextListener(EOGEvent::GET_KEYS_AND_OPEN, [this](const EventPtr&) {
        if (!view) return;
        view->next(false);
        getKeysAndOpenRequested_ = true;
    });
}

void EOGPopupMediator::initializeViewListeners() {
    addViewListener(EOGPopupComponent::CHESTS_FRAME_ADDED_TO_STAGE, [this](const EventPtr&) {
        EOGTreasureChestFrameComponent* chests = view ? view->treasureChestFrame() : nullptr;
        if (!chests) return;
        // The flag is lowered before the call, so one request is served once and a later arrival
        // of the frame without a new request opens nothing. The keys request is tested first and
        // wins if both are set.
        if (getKeysAndOpenRequested_) {
            getKeysAndOpenRequested_ = false;
            chests->getKeysAndOpen();
        } else if (openChestsRequested_) {
            openChestsRequested_ = false;
            chests->openChests();
        }
    });
}

void EOGCelebrationFrameMediator::initializeContextListeners() {
    addContextListener(EOGEvent::UPDATE_PAYOUTS_COMPLETE, [this](const EventPtr&) {
        if (view) view->setAnimationIsRunning(false);
    });
}

void EOGAchievementFrameMediator::initializeContextListeners() {
    addContextListener(EOGEvent::UPDATE_PAYOUTS_COMPLETE, [this](const EventPtr&) {
        if (view) view->setAnimationIsRunning(false);
    });
}

void EOGLevelUpFrameMediator::initializeContextListeners() {
    addContextListener(EOGEvent::UPDATE_PAYOUTS_COMPLETE, [this](const EventPtr&) {
        if (view) view->setAnimationIsRunning(false);
    });
}

}  // namespace caldmere
