/*
 * Starts and stops the analytics session, forwards tracking events to it and passes install
 * attribution to the event bus. useSettings() has to run before FlurryStartCommand, which opens no
 * session without a key. Attribution arrives later through a callback, which turns it into a
 * service event whose outcome is only logged.
 */
#include "features/tracking/commands/TrackingCommands.h"

#include "assets/IOSInfo.h"
#include "assets/KochavaWrapper.h"
#include "assets/PlatformInfo.h"
#include "core/events/ServiceEvent.h"
#include "core/util/LogUtil.h"
#include "framework/Bus.h"
#include "platform/Settings.h"
#include "platform/extensions/Tracking.h"

namespace caldmere {

void FlurryConstants::useSettings(const Settings& settings) { APP_KEY = settings.text(QStringLiteral("flurryApiKey")); }

void FlurryStartCommand::execute() {
    // Tested before the key, so a desktop run leaves without logging a missing key.
    if (!PlatformInfo::isMobile()) return;
    if (FlurryConstants::APP_KEY.isEmpty()) {
        LogUtil::info(QStringLiteral("the analytics key is missing: no analytics session"));
        return;
    }
    if (PlatformInfo::isAndroid()) {
        analytics->setAndroidApiKey(FlurryConstants::APP_KEY);
    } else if (PlatformInfo::isIOS()) {
        analytics->setIOSApiKey(FlurryConstants::APP_KEY);
        // A simulator is given the key but opens no session.
        if (IOSInfo::get().isSimulator) return;
    } else {
        LogUtil::info(QStringLiteral("this store is not supported for Flurry"));
        return;
    }
    analytics->startSession();
}

void FlurryStopCommand::execute() { analytics->stopSession(); }

void LogFlurryEventCommand::execute() {
    if (!event) return;
    QVariantMap parameters;
    const Json& payload = event->payload();
    // A payload that isn't an object sends the event with no parameters. Strings go in as they are
    // and other values as their JSON text: "gold" stays gold without quotes, 5 becomes "5" and
    // true becomes "true".
    if (payload.is_object())
        for (const auto& [key, value] : payload.items())
            parameters.insert(QString::fromStdString(key), value.is_string()
                                                               ? QString::fromStdString(value.get<std::string>())
                                                               : QString::fromStdString(value.dump()));
    analytics->logEvent(event->loggingEventName(), parameters);
}

void KochavaStartCommand::execute() {
    if (started) return;
    // Set before the callback is registered and not cleared here, so a second start in the same
    // run adds no second callback.
    started = true;
    // Held weakly because the callback can outlive the bus; attribution that arrives after the bus
    // is gone is dropped.
    std::weak_ptr<Bus> bus = eventDispatcher.shared();
    KochavaWrapper::getInstance()->setAttributionDataCallback([bus](const QString& attribution) {
        auto live = bus.lock();
        if (!live) return;
        const auto ignore = [](const Json&) {
            LogUtil::info(QStringLiteral("ignoring outcome from kochava service call"));
        };
        live->dispatch(std::make_shared<ServiceEvent>(ServiceEvent::ATTRIBUTION_TRACKING, attribution, ignore,
                                                      [ignore](const ServiceFault&) {
                                                          // A fault ends in the same log line as a success, so
                                                          // a failed call has no further effect here.
                                                          ignore(Json());
                                                          return QString();
                                                      }));
    });
}

}  // namespace caldmere
