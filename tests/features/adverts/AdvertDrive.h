#pragma once
// The whole application booted offline, with the advert layer as the boot configuration builds it:
// the four networks' desktop stand-ins, their managers and the two mediations.

#include "support/Driver.h"

#include "features/adverts/interstitials/MediationService.h"
#include "features/adverts/reward/ApplovinRewardVideoManager.h"
#include "features/adverts/reward/RewardedVideoMediationService.h"
#include "features/adverts/reward/VungleRewardVideoManager.h"
#include "platform/extensions/AdvertNetwork.h"

namespace caldmere::testing {

class AdvertDrive {
public:
    explicit AdvertDrive(FormFactor formFactor = FormFactor::Tablet) : driver(formFactor) { driver.start(); }

    Bus& bus() { return driver.app().context().bus(); }
    template <class T>
    std::shared_ptr<T> get() {
        return driver.app().context().injector().get<T>();
    }
    DesktopAdvertNetwork& network(std::shared_ptr<AdvertNetwork> AdvertExtensions::*which) {
        return dynamic_cast<DesktopAdvertNetwork&>(*((*get<AdvertExtensions>()).*which));
    }
    DesktopAdvertNetwork& applovin() { return network(&AdvertExtensions::applovin); }
    DesktopAdvertNetwork& chartboost() { return network(&AdvertExtensions::chartboost); }
    DesktopAdvertNetwork& vungle() { return network(&AdvertExtensions::vungle); }
    DesktopAdvertNetwork& supersonic() { return network(&AdvertExtensions::supersonic); }
    void clearRequests() {
        for (auto* network : {&applovin(), &chartboost(), &vungle(), &supersonic()}) network->clearRequests();
    }

    Driver driver;
};

// Counts the bus events of some types, in order.
class Heard {
public:
    Heard(Bus& bus, const QStringList& types) {
        for (const QString& type : types)
            subscriptions_.push_back(bus.on(type, [this, type](const EventPtr& event) {
                seen << type;
                events.push_back(event);
            }));
    }
    QStringList seen;
    std::vector<EventPtr> events;

private:
    std::vector<Subscription> subscriptions_;
};

}  // namespace caldmere::testing
