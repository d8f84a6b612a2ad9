#pragma once
// The rating prompt's holder: the parameters it is made with, the device's prompt made from them on
// first use, and the prompt's two flags for the run.

#include "platform/extensions/Tracking.h"

#include <memory>

namespace caldmere {

class RateBoxWrapper {
public:
    static inline const QString NOT_SET_UP =
        QStringLiteral("ensure RateBoxWrapper.setRateBoxParameters has been called before accessing instance");

    RateBoxWrapper() = delete;

    static void setRateBoxParameters(const QString& iosAppId = QString(), const QString& title = QString(),
                                     const QString& message = QString(),
                                     const QString& rateNowLabel = QStringLiteral("Rate Now"),
                                     const QString& declineLabel = QStringLiteral("Not Now"),
                                     const QString& neverAgainLabel = QStringLiteral("Don't ask again"),
                                     int minLaunchesTilPrompt = 3, int minEventsTilPrompt = 0, int minDaysTilPrompt = 0,
                                     int coolDownDays = 1);
    // The device's prompt, made with the parameters on first use; throws before they are set.
    static std::shared_ptr<RatingPrompt> instance();
    // Whether the device has a prompt at all (nothing is made).
    static bool isSupported();
    static const RateBoxParams& params() { return params_; }

    // The prompt may still be offered in this run.
    static inline bool isActive = false;
    // Re-activate the prompt at the next logout.
    static inline bool reStartForNewSession = false;
    // The login's decision has been made in this run.
    static inline bool decided = false;

    // A new run: nothing made, nothing decided.
    static void reset();

private:
    static inline RateBoxParams params_;
    static inline bool parametersSet_ = false;
    static inline bool made_ = false;
};

}  // namespace caldmere
