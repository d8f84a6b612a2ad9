/*
 * Clears the run-wide state of the rating prompt and of attribution, then binds events to the
 * commands that act on them. configureTracking writes static members, so it has to run before
 * RateBoxWrapper::instance() is asked for the prompt, which throws while no parameters are set.
 * The map functions add rows to the CommandMap they are given and keep nothing themselves.
 */
#include "features/tracking/Wiring.h"

#include "core/config/PartnerConstants.h"
#include "core/events/KochavaEvent.h"
#include "core/events/StartupEvent.h"
#include "core/events/TrackingEvent.h"
#include "core/util/BuildInfo.h"
#include "features/tracking/commands/RatingCommands.h"
#include "features/tracking/commands/TrackingCommands.h"
#include "features/tracking/rating/RateBoxWrapper.h"
#include "framework/CommandMap.h"
#include "platform/Settings.h"

namespace caldmere::tracking {

void configureTracking(Injector& injector) {
    // A new run decides its prompt and sends its attribution afresh.
    RateBoxWrapper::reset();
    KochavaStartCommand::started = false;
    const QString appName = BuildInfo::appName();
    // The closing numbers ask for 10 launches, 1 event, 0 days and a cool-down of 3 days, in place
    // of the defaults 3, 0, 0 and 1.
    RateBoxWrapper::setRateBoxParameters(RatingConstants::appID, RatingConstants::ratingPrompt(appName),
                                         RatingConstants::ratingRequest(appName), RatingConstants::RATE_NOW,
                                         RatingConstants::NOT_NOW, RatingConstants::NOT_THIS_VERSION, 10, 1, 0, 3);
    if (injector.hasMapping<Settings>()) FlurryConstants::useSettings(*injector.get<Settings>());
}

void mapLogoutRating(CommandMap& commandMap) {
    commandMap.map<ResetRatingForNewLoginCommand>(StartupEvent::LOGOUT_AND_RESET);
}

void mapTrackingEvent(CommandMap& commandMap) { commandMap.map<LogFlurryEventCommand>(TrackingEvent::TRACK); }

void mapTrackingSessionAndRating(CommandMap& commandMap) {
    commandMap.map<FlurryStartCommand>(StartupEvent::REQUEST_TRACKING_SESSION);
    commandMap.map<FlurryStopCommand>(StartupEvent::CLOSE_TRACKING_SESSION);
    commandMap.map<InitializeRatingsSystemCommand>(StartupEvent::BINGO_LOGIN_SUCCESS);
}

void mapKochavaEvents(CommandMap& commandMap) { commandMap.map<KochavaStartCommand>(KochavaEvent::CHECK_STATUS); }

}  // namespace caldmere::tracking
