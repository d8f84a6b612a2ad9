/*
 * Keeps the rating prompt's parameters and creates the prompt from them at first use.
 * setRateBoxParameters() must come before instance(), which throws std::logic_error otherwise. The
 * static flags are shared with the rating commands, and reset() returns everything to the state
 * before setup.
 */
#include "features/tracking/rating/RateBoxWrapper.h"

#include "core/config/BuildConstants.h"
#include "framework/Injector.h"

#include <stdexcept>

namespace caldmere {

void RateBoxWrapper::setRateBoxParameters(const QString& iosAppId, const QString& title, const QString& message,
                                          const QString& rateNowLabel, const QString& declineLabel,
                                          const QString& neverAgainLabel, int minLaunchesTilPrompt,
                                          int minEventsTilPrompt, int minDaysTilPrompt, int coolDownDays) {
    params_ = {iosAppId,
               title,
               message,
               rateNowLabel,
               declineLabel,
               neverAgainLabel,
               minLaunchesTilPrompt,
               minEventsTilPrompt,
               minDaysTilPrompt,
               coolDownDays};
    parametersSet_ = true;
}

bool RateBoxWrapper::isSupported() {
    // An injector without a prompt gives false here instead of an error, so callers can ask this
    // before instance().
    auto prompt = findMapped<RatingPrompt>();
    return prompt && prompt->isSupported();
}

std::shared_ptr<RatingPrompt> RateBoxWrapper::instance() {
    if (!parametersSet_) throw std::logic_error(NOT_SET_UP.toStdString());
    auto prompt = Injector::require().get<RatingPrompt>();
    // Creation happens once, with the parameters held at that moment. Parameters set later don't
    // reach the prompt until reset() has cleared made_.
    if (!made_) {
        made_ = true;
        prompt->create(params_);
        if (AppStore::current().appStoreName == AppStore::AMAZON) prompt->useAmazonStore();
    }
    return prompt;
}

void RateBoxWrapper::reset() {
    params_ = {};
    parametersSet_ = false;
    made_ = false;
    isActive = false;
    reStartForNewSession = false;
    decided = false;
}

}  // namespace caldmere
