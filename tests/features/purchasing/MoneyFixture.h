#pragma once
// What the money purchase tests share: a guest signed in on the dev server, the desktop billing
// stand-in of the running application, and the daily prize game loaded with its paid spin.

#include "support/Driver.h"

#include "core/contracts/IProfileModel.h"
#include "core/events/ServiceResultEvent.h"
#include "devserver/lib/DevServer.h"
#include "devserver/lib/Store.h"
#include "platform/extensions/Billing.h"

#include <QQuickItem>

namespace caldmere::testing {

inline constexpr qint64 kGuestId = 100001;

// The daily prize game as a load brings it, with the package that buys a spin; after login.
inline void givePaidSpin(Driver& driver) {
    const Json game{{"prizes", Json::array()},
                    {"day", 1},
                    {"freeGameAllowed", false},
                    {"subscriptionGameAllowed", false},
                    {"paidGameAllowed", false},
                    {"paidEntryPackage", {{"id", "dpg-paid-spin"}, {"usdPrice", "0.99"}, {"name", "Daily prize spin"}}},
                    {"nextGame", {{"in", 3600}}}};
    driver.app().context().bus().dispatch(
        std::make_shared<ServiceResultEvent>(ServiceResultEvent::DPG_GAME_LOADED, game));
    driver.advance(0);
}

inline void loginAsGuest(Driver& driver) {
    driver.advance(2000);
    driver.tap(QStringLiteral("guestButton"));
    driver.advance(100);
    driver.find(QStringLiteral("userName"))->setProperty("text", QStringLiteral("Ann_1"));
    driver.advance(0);
    driver.tap(QStringLiteral("loginButton"));
    driver.advance(10000);
}

inline DesktopBilling& billingOf(Driver& driver) {
    return dynamic_cast<DesktopBilling&>(*driver.app().context().injector().get<Billing>());
}

inline std::shared_ptr<IProfileModel> profileOf(Driver& driver) {
    return driver.app().context().injector().get<IProfileModel>();
}

}  // namespace caldmere::testing
