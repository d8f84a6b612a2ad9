#pragma once
// The advert networks' stand-ins show a test advert at PLAY, at a purchase and at the round's end,
// as the real networks would. Journeys about something else close it, as a player would.

#include "platform/extensions/AdvertNetwork.h"
#include "support/Driver.h"

namespace caldmere::testing {

// Skips whichever test advert is on the screen; nothing when none is.
inline void closeAdverts(Driver& driver) {
    const auto networks = driver.app().context().injector().find<AdvertExtensions>();
    if (!networks) return;
    for (const auto& network : {networks->applovin, networks->chartboost, networks->vungle, networks->supersonic})
        if (auto* desktop = dynamic_cast<DesktopAdvertNetwork*>(network.get()); desktop && desktop->showing())
            desktop->skip();
}

// Closes whichever test advert is on the screen with its close button; nothing when none is.
inline void closeAdvertsByTap(Driver& driver) {
    if (!driver.find(QStringLiteral("testAdvertCloseButton"))) return;
    driver.tap(QStringLiteral("testAdvertCloseButton"));
    driver.advance(100);
}

}  // namespace caldmere::testing
