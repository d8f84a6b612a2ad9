/*
 * Turns the answers of a reachability probe into one connected flag and announces its changes on
 * the bus. The probe's listener leads to onNetworkStatusUpdate(), which drains the queued
 * callbacks and then hands the status to registerCurrentStatus(), where the events go out. The
 * lifecycle handlers stop and restart the probe around a stay in the background. postConstruct()
 * has to run first: until then there is no probe, and the other methods pass over a null monitor_.
 */
#include "net/ConnectivityModel.h"

#include "assets/PlatformInfo.h"
#include "core/events/ConnectivityEvent.h"
#include "platform/Device.h"
#include "platform/ErrorBarrier.h"
#include "platform/Lifecycle.h"
#include "platform/Reachability.h"

namespace caldmere {

// The connections and the probe's listener hold a bare this, so the connections are cut and the
// probe is stopped before the members go.
ConnectivityModel::~ConnectivityModel() {
    for (const auto& connection : connections_) QObject::disconnect(connection);
    if (monitor_) monitor_->stop();
}

void ConnectivityModel::postConstruct() {
    if (!device->installedApplication) return;
    try {
        auto probe = std::make_shared<Reachability>(http.shared(), clock.shared(), QUrl(TEST_URL));
        probe->setStatusListener([this] { onNetworkStatusUpdate(); });
        connections_.push_back(connectGuarded(lifecycle.get(), &Lifecycle::deactivated, [this] { onDeactivate(); }));
        connections_.push_back(connectGuarded(lifecycle.get(), &Lifecycle::activated, [this] { onActivate(); }));
        monitor_ = probe;
        monitor_->start();
    } catch (const std::exception& error) {
        // Without a probe the model only reports what it is told.
        for (const auto& connection : connections_) QObject::disconnect(connection);
        connections_.clear();
        monitor_.reset();
        log(QStringLiteral("connectivity probe not available: ") + QString::fromUtf8(error.what()));
    }
}

QString ConnectivityModel::updateEventConstant() const { return ConnectivityEvent::CONNECTIVITY_CHANGE; }

bool ConnectivityModel::requiresInitialCheck() const { return PlatformInfo::isMobile(); }

// The wish is kept even without a probe. While it is false, onDeactivate() and onActivate() do
// nothing, so a return to the foreground does not restart a probe that was switched off.
void ConnectivityModel::setMonitorEnabled(bool enabled) {
    if (monitor_) {
        if (enabled) {
            if (!monitor_->available()) monitor_->setPollInterval(INTENSIVE_CHECKING_INTERVAL);
            monitor_->start();
        } else {
            monitor_->stop();
        }
    }
    monitorEnabled_ = enabled;
}

void ConnectivityModel::onNetworkStatusUpdate() {
    const bool available = monitor_ && monitor_->available();
    if (!isConnected_ && available && !callBackQueue.empty()) {
        // Connected for the time being, so that work queued from inside a callback runs at once.
        isConnected_ = true;
        // Puts the flag back to false even when a callback throws. Were it left true,
        // registerCurrentStatus(true) below would see no change and the gain would not be sent.
        struct Restore {
            bool& flag;
            ~Restore() { flag = false; }
        } restore{isConnected_};
        while (!callBackQueue.empty()) {
            CallBack entry = std::move(callBackQueue.front());
            // The entry leaves the queue before it runs, so a callback that throws is not run
            // again; those behind it stay queued.
            callBackQueue.pop_front();
            if (entry.callback.function) entry.callback.function(entry.params);
        }
    }
    if (monitor_) monitor_->setPollInterval(available ? 0 : INTENSIVE_CHECKING_INTERVAL);
    registerCurrentStatus(available);
}

void ConnectivityModel::registerCurrentStatus(bool connected) {
    // An unchanged status is dropped, except for the first one after activation: back from the
    // background with the server still unreachable, false meets false, yet activating_ lets the
    // loss go out.
    if (connected == isConnected_ && !activating_) return;
    isConnected_ = connected;
    activating_ = false;
    dispatch(std::make_shared<ConnectivityEvent>(connected ? ConnectivityEvent::CONNECTIVITY_GAIN
                                                           : ConnectivityEvent::CONNECTIVITY_LOSS));
    dispatchModelUpdated();
}

void ConnectivityModel::addOnConnectCallback(ConnectCallback callback, ConnectArguments arguments, bool replace) {
    if (isConnected_) {
        if (callback.function) callback.function(arguments);
        return;
    }
    if (replace) {
        // Only the first entry of that name goes, and the new one joins at the back: A, B with A
        // replaced becomes B, A.
        for (auto it = callBackQueue.begin(); it != callBackQueue.end(); ++it) {
            if (it->callback.name != callback.name) continue;
            callBackQueue.erase(it);
            break;
        }
    }
    callBackQueue.push_back(CallBack{std::move(callback), std::move(arguments)});
}

void ConnectivityModel::onDeactivate() {
    if (!monitorEnabled_ || !monitor_) return;
    deactivated_ = true;
    activating_ = false;
    // In the background the server counts as unreachable; nothing is announced.
    isConnected_ = false;
    monitor_->stop();
}

void ConnectivityModel::onActivate() {
    if (!monitorEnabled_ || !monitor_) return;
    deactivated_ = false;
    activating_ = true;
    monitor_->setPollInterval(INTENSIVE_CHECKING_INTERVAL);
    monitor_->start();
}

void ConnectivityModel::onNetworkChange() {
    if (!monitor_ || deactivated_ || activating_) return;
    if (!monitor_->available() && monitorEnabled_) {
        monitor_->setPollInterval(INTENSIVE_CHECKING_INTERVAL);
        monitor_->stop();
        monitor_->start();
    } else {
        monitor_->setPollInterval(0);
    }
}

}  // namespace caldmere
