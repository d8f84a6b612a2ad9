/*
 * Plays four advert networks with one class: dialect_ picks the notices, their order and how
 * readiness is keyed. A load, or a Supersonic start, takes one scripted answer and sets a timer;
 * when a load's timer fires, answerLoad() records readiness or reports the failure. A show uses up
 * that readiness and holds the advert in the showing fields until one of the four closing calls
 * goes through endShowing(). For Vungle, start and the end of a show both lead back into a load,
 * so the cycle runs on by itself.
 */
#include "platform/extensions/AdvertNetwork.h"

namespace caldmere {

DesktopAdvertNetwork::DesktopAdvertNetwork(std::shared_ptr<Clock> clock, Dialect dialect)
    : clock_(std::move(clock)), dialect_(dialect) {
    // Notice has to be a registered metatype to travel through queued connections; registering it
    // again for each instance does no harm.
    qRegisterMetaType<AdvertNetwork::Notice>();
}

DesktopAdvertNetwork::~DesktopAdvertNetwork() = default;

AdvertExtensions DesktopAdvertNetwork::makeAll(const std::shared_ptr<Clock>& clock) {
    // The order must follow the fields of AdvertExtensions. All four have the same type, so the
    // compiler would accept a swapped pair.
    return {std::make_shared<DesktopAdvertNetwork>(clock, Dialect::AppLovin),
            std::make_shared<DesktopAdvertNetwork>(clock, Dialect::Chartboost),
            std::make_shared<DesktopAdvertNetwork>(clock, Dialect::Vungle),
            std::make_shared<DesktopAdvertNetwork>(clock, Dialect::Supersonic)};
}

QString DesktopAdvertNetwork::networkName() const {
    switch (dialect_) {
        case Dialect::AppLovin:
            return QStringLiteral("AppLovin");
        case Dialect::Chartboost:
            return QStringLiteral("Chartboost");
        case Dialect::Vungle:
            return QStringLiteral("Vungle");
        case Dialect::Supersonic:
            return QStringLiteral("Supersonic");
    }
    return {};
}

QString DesktopAdvertNetwork::typeText(AdType adType) {
    return adType == AdType::RewardedVideo ? QStringLiteral("rewardedVideo") : QStringLiteral("interstitial");
}

// Vungle's single key means an advert loaded as an interstitial also makes a rewarded video ready.
// For Chartboost, an interstitial at "home" has the key "interstitial home" and leaves other
// locations unready.
QString DesktopAdvertNetwork::readyKey(AdType adType, const QString& location) const {
    switch (dialect_) {
        // One advert serves every kind of play.
        case Dialect::Vungle:
            return QStringLiteral("ad");
        // Adverts are cached by location.
        case Dialect::Chartboost:
            return typeText(adType) + QLatin1Char(' ') + location;
        default:
            return typeText(adType);
    }
}

void DesktopAdvertNetwork::start(const QVariantMap& keys) {
    note(QStringLiteral("start"));
    keys_ = keys;
    started_ = true;
    std::erase_if(pending_, [](const Timer& timer) { return !timer.active(); });
    if (dialect_ == Dialect::Supersonic) {
        // Supersonic's start uses up a scripted answer, so with NoFill, Fill the start fails and
        // the first load fills. Anything but Fill or Never reports INIT_FAILED.
        const Answer answer = answers_.empty() ? Answer::Fill : answers_.front();
        if (!answers_.empty()) answers_.pop_front();
        if (answer == Answer::Never) return;
        pending_.push_back(clock_->after(delayMs_, [this, answer] {
            say(answer == Answer::Fill ? INIT_SUCCEEDED : INIT_FAILED, AdType::Interstitial);
        }));
    } else if (dialect_ == Dialect::Vungle) {
        // The network caches by itself once it runs.
        load(AdType::Interstitial);
    }
}

void DesktopAdvertNetwork::load(AdType adType, const QString& location) {
    note((QStringLiteral("load ") + typeText(adType) + QLatin1Char(' ') + location).trimmed());
    // The answer is fixed at the call, not when the timer fires, so overlapping loads get theirs
    // in the order they were asked.
    const Answer answer = answers_.empty() ? Answer::Fill : answers_.front();
    if (!answers_.empty()) answers_.pop_front();
    // Timers that are no longer active are dropped here, so pending_ does not grow with every
    // load.
    std::erase_if(pending_, [](const Timer& timer) { return !timer.active(); });
    if (answer == Answer::Never) return;
    pending_.push_back(
        clock_->after(delayMs_, [this, adType, location, answer] { answerLoad(adType, location, answer); }));
}

void DesktopAdvertNetwork::setReady(AdType adType, const QString& location, bool ready) {
    ready_[readyKey(adType, location)] = ready;
}

void DesktopAdvertNetwork::answerLoad(AdType adType, const QString& location, Answer answer) {
    if (answer == Answer::Fill) {
        // Set before the notice goes out, so a slot that calls isReady() or show() straight from
        // it finds the advert.
        ready_[readyKey(adType, location)] = true;
        say(dialect_ == Dialect::Vungle ? AD_PLAYABLE : LOADED, adType, location);
        return;
    }
    // Vungle says nothing of a cache that found nothing.
    if (dialect_ == Dialect::Vungle) return;
    Notice failed{LOAD_FAILED, adType, location};
    failed.errorCode = answer == Answer::NoFill ? NO_FILL_CODE : 500;
    failed.errorText = answer == Answer::NoFill ? QStringLiteral("No ad found") : QStringLiteral("Network error");
    Q_EMIT notice(failed);
}

bool DesktopAdvertNetwork::isReady(AdType adType, const QString& location) const {
    const auto found = ready_.find(readyKey(adType, location));
    // While an advert is showing nothing counts as ready, but the stored flags stay and count
    // again once it ends.
    return found != ready_.end() && found->second && !showing_;
}

void DesktopAdvertNetwork::show(AdType adType, const QString& location, const QVariantMap& options) {
    note((QStringLiteral("show ") + typeText(adType) + QLatin1Char(' ') + location).trimmed());
    lastShowOptions_ = options;
    if (!isReady(adType, location)) {
        if (dialect_ == Dialect::Supersonic) say(SHOW_FAILED, adType, location);
        return;
    }
    // One load pays for one show. This and the showing fields are set before advertShown(), whose
    // slots may read them.
    ready_[readyKey(adType, location)] = false;
    showing_ = true;
    showingType_ = adType;
    showingLocation_ = location;
    Q_EMIT advertShown();
    switch (dialect_) {
        case Dialect::AppLovin:
            say(DISPLAYED, adType, location);
            if (adType == AdType::RewardedVideo) say(VIDEO_BEGAN, adType, location);
            break;
        case Dialect::Chartboost:
            say(DISPLAYED, adType, location);
            break;
        case Dialect::Vungle:
            say(AD_STARTED, adType, location);
            break;
        case Dialect::Supersonic:
            say(SHOW_SUCCEEDED, adType, location);
            say(OPENED, adType, location);
            break;
    }
}

void DesktopAdvertNetwork::finish() { endShowing(true, true, false); }
void DesktopAdvertNetwork::skip() { endShowing(false, true, false); }
// A click does not count as watched, so a clicked AppLovin video reports CLICKED, USER_DECLINED,
// HIDDEN and gives no reward.
void DesktopAdvertNetwork::click() { endShowing(false, true, true); }
void DesktopAdvertNetwork::hideWithoutEnd() { endShowing(false, false, false); }

void DesktopAdvertNetwork::endShowing(bool watched, bool endNotice, bool clicked) {
    // A second closing call does nothing, so each show is ended once.
    if (!showing_) return;
    showing_ = false;
    // Copied because a slot on the signals below may start another show, which overwrites the
    // fields.
    const AdType adType = showingType_;
    const QString location = showingLocation_;
    note(QStringLiteral("closed"));
    Q_EMIT advertHidden();
    switch (dialect_) {
        case Dialect::AppLovin:
            if (clicked) say(CLICKED, adType, location);
            if (adType == AdType::RewardedVideo && endNotice) {
                if (watched) {
                    say(VIDEO_ENDED, adType, location);
                    Notice reward{REWARD_VALIDATED, adType, location};
                    reward.amount = REWARD_AMOUNT;
                    reward.currency = QStringLiteral("Tokens");
                    Q_EMIT notice(reward);
                } else {
                    say(USER_DECLINED, adType, location);
                }
            }
            say(HIDDEN, adType, location);
            break;
        case Dialect::Chartboost:
            if (!endNotice) break;
            if (clicked) say(CLICKED, adType, location);
            say(clicked ? DISMISSED : CLOSED, adType, location);
            break;
        case Dialect::Vungle:
            if (endNotice) {
                Notice finished{AD_FINISHED, adType, location};
                finished.successfulView = watched;
                Q_EMIT notice(finished);
            }
            // Runs even without the end notice, and takes the next scripted answer.
            load(AdType::Interstitial);
            break;
        case Dialect::Supersonic:
            if (!endNotice) break;
            if (clicked) say(CLICKED, adType, location);
            say(CLOSED, adType, location);
            break;
    }
}

void DesktopAdvertNetwork::note(const QString& request) {
    // Stored before the signal, so a slot on asked() already finds the line in requests().
    requests_ << request;
    Q_EMIT asked(request);
}

// Leaves error, reward and view fields at their defaults; callers that need those build the Notice
// themselves.
void DesktopAdvertNetwork::say(const QString& name, AdType adType, const QString& location) {
    Q_EMIT notice(Notice{name, adType, location});
}

}  // namespace caldmere
