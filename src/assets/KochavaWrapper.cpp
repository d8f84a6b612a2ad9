/*
 * Holds back two callbacks until what they need is there: the attribution data for both, and the
 * user id too for the login callback. The methods that receive a part store it and check for the
 * others, so the last part to arrive starts the timers, whatever the order. awaiting_ turns false
 * in onAttribution(), which also takes the listener off.
 */
#include "assets/KochavaWrapper.h"

#include "platform/Settings.h"

#include <stdexcept>

namespace caldmere {
namespace {
KochavaWrapper* theWrapper = nullptr;
}

KochavaWrapper::KochavaWrapper() {
    if (theWrapper) throw std::logic_error(SINGLETON_ONLY.toStdString());
    theWrapper = this;
    extension->configure(
        {{PLATFORM_GUID_KEY, settings->text(APP_GUID_SETTING)}, {AttributionExtension::RETRIEVE_ATTRIBUTION, true}});
    extension->setAttributionListener([this] { onAttribution(); });
}

KochavaWrapper::~KochavaWrapper() {
    if (awaiting_) extension->setAttributionListener({});
    if (theWrapper == this) theWrapper = nullptr;
}

std::shared_ptr<KochavaWrapper> KochavaWrapper::getInstance() {
    Injector& injector = Injector::require();
    if (!injector.hasMapping<KochavaWrapper>()) injector.mapValue<KochavaWrapper>(injector.make<KochavaWrapper>());
    return injector.get<KochavaWrapper>();
}

void KochavaWrapper::later(qint64 delayMs, std::function<void()> work) {
    // Handles of finished timers are dropped here, so that pending_ does not grow with every call.
    std::erase_if(pending_, [](const Timer& timer) { return !timer.active(); });
    pending_.push_back(clock->after(delayMs, std::move(work)));
}

void KochavaWrapper::onAttribution() {
    awaiting_ = false;
    extension->setAttributionListener({});
    attribution_ = extension->attributionData();
    if (attributionCallback_)
        later(ATTRIBUTION_CALLBACK_DELAY_MS,
              [callback = attributionCallback_, data = attribution_] { callback(data); });
    // These 550 ms and the 200 ms added by runLoginCallback() make the 750 ms after the data.
    if (loginCallback_ && !userId_.isEmpty()) later(LOGIN_CALLBACK_DELAY_MS, [this] { runLoginCallback(); });
}

void KochavaWrapper::runLoginCallback() {
    // A callback set during the 550 ms wait is scheduled at once and empties loginCallback_; the
    // earlier timer then finds nothing to do.
    if (!loginCallback_) return;
    later(LOGIN_CALL_DELAY_MS,
          [callback = loginCallback_, userId = userId_, data = attribution_] { (*callback)(userId, data); });
    // The timer's closure owns the callback; the weak pointer only lets setUserLoginCallback()
    // recognise it without keeping it alive.
    scheduled_ = loginCallback_;
    loginCallback_.reset();
}

void KochavaWrapper::setAttributionUser(const QString& userId) {
    const bool firstId = userId_.isEmpty();
    userId_ = userId;
    // A later id replaces the stored one but starts nothing.
    if (firstId && !userId.isEmpty() && loginCallback_ && !awaiting_) runLoginCallback();
}

void KochavaWrapper::setUserLoginCallback(LoginCallback callback) {
    // The same callback again, waiting or already on its way, is not run a second time.
    if (callback == loginCallback_ || (callback && callback == scheduled_.lock())) return;
    loginCallback_ = std::move(callback);
    if (!userId_.isEmpty() && !awaiting_) runLoginCallback();
}

void KochavaWrapper::setAttributionDataCallback(AttributionCallback callback) {
    attributionCallback_ = std::move(callback);
    if (!awaiting_ && attributionCallback_)
        later(ATTRIBUTION_CALLBACK_DELAY_MS,
              [callback = attributionCallback_, data = attribution_] { callback(data); });
}

}  // namespace caldmere
