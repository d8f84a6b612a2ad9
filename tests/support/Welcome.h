#pragma once
// A new player's first login ends with the welcome popup over the lobby (after the daily bonus's).
// Journeys that go on from the lobby close it with its play button, as the player would.

#include "support/Driver.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QQuickItem>

namespace caldmere::testing {

// Closes the welcome when it shows; nothing otherwise.
inline void closeWelcome(Driver& driver) {
    for (QQuickItem* item = driver.find(QStringLiteral("BWelcomeDialog")); item; item = item->parentItem()) {
        if (!item->inherits("caldmere::WelcomePopupComponent")) continue;
        QQuickItem* play = static_cast<AbstractSkinnableComponent*>(item)->part(QStringLiteral("playButton"));
        if (!play) return;
        driver.tapAt(play->mapToScene(QPointF(play->width() / 2, play->height() / 2)));
        driver.advance(1000);
        return;
    }
}

}  // namespace caldmere::testing
