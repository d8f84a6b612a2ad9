#pragma once
// A new guest logs in through the login screen. A new player's first login ends with the welcome popup over the lobby
// (after the daily bonus's), then the free spin of the daily prize wheel and the welcome offer. Journeys that go on
// from the lobby close them as the player would: the welcome with its play button, the others with their close buttons.
// A returning player who has never played a slot machine finds the slots hint over the lobby instead; it is left with
// its exit button.

#include "support/Driver.h"
#include "ui/AbstractSkinnableComponent.h"

#include <gtest/gtest.h>
#include <QQuickItem>

namespace caldmere::testing {

// Collects the daily bonus that greets a first login, when its popup shows.
inline void collectDailyBonus(Driver& driver) {
    if (!driver.find(QStringLiteral("collectButton"))) return;
    driver.tap(QStringLiteral("collectButton"));
    driver.advance(3000);
}

// The popup of that class around the visible part of that name, or null.
template <class P>
P* popupAround(Driver& driver, const QString& partName) {
    for (QQuickItem* item = driver.find(partName); item; item = item->parentItem())
        if (auto* popup = qobject_cast<P*>(item)) return popup;
    return nullptr;
}

// Taps a part of a view by name, whatever else on the screen bears that name.
inline void tapPart(Driver& driver, AbstractSkinnableComponent* view, const QString& name) {
    QQuickItem* part = view ? view->part(name) : nullptr;
    if (!part) {
        ADD_FAILURE() << "no part " << name.toStdString();
        return;
    }
    driver.tapAt(part->mapToScene(QPointF(part->width() / 2, part->height() / 2)));
}

// Closes the welcome alone when it shows; nothing otherwise.
inline void closeWelcomeOnly(Driver& driver) {
    for (QQuickItem* item = driver.find(QStringLiteral("BWelcomeDialog")); item; item = item->parentItem()) {
        if (!item->inherits("caldmere::WelcomePopupComponent")) continue;
        QQuickItem* play = static_cast<AbstractSkinnableComponent*>(item)->part(QStringLiteral("playButton"));
        if (!play) return;
        driver.tapAt(play->mapToScene(QPointF(play->width() / 2, play->height() / 2)));
        driver.advance(1000);
        return;
    }
}

// Closes the popup around the named part with its close button, when it shows.
inline void closePopupAround(Driver& driver, const QString& partName, const char* className) {
    for (QQuickItem* item = driver.find(partName); item; item = item->parentItem()) {
        if (!item->inherits(className)) continue;
        QQuickItem* close = static_cast<AbstractSkinnableComponent*>(item)->part(QStringLiteral("closeButton"));
        if (!close || !close->isVisible()) return;
        driver.tapAt(close->mapToScene(QPointF(close->width() / 2, close->height() / 2)));
        driver.advance(1000);
        return;
    }
}

// Leaves the slots hint with its exit button when it shows; nothing otherwise.
inline void skipSlotsHint(Driver& driver) {
    for (QQuickItem* item = driver.find(QStringLiteral("slotsTutorialTapBlocker")); item; item = item->parentItem()) {
        if (!item->inherits("caldmere::SlotsTutorialOverlayComponent")) continue;
        QQuickItem* exit = static_cast<AbstractSkinnableComponent*>(item)->part(QStringLiteral("exitButton"));
        if (!exit || !exit->isVisible()) return;
        driver.tapAt(exit->mapToScene(QPointF(exit->width() / 2, exit->height() / 2)));
        driver.advance(500);
        return;
    }
}

// Closes the welcome, then the prize wheel and the welcome offer that follow it, then the slots hint.
inline void closeWelcome(Driver& driver) {
    closeWelcomeOnly(driver);
    closePopupAround(driver, QStringLiteral("spinner"), "caldmere::DPGPopupComponent");
    closePopupAround(driver, QStringLiteral("BWelcomeBoostDialog"), "caldmere::WelcomeOfferPopupComponent");
    skipSlotsHint(driver);
}

// A start against the dev server, up to its login screen.
inline void startAtLoginScreen(Driver& driver) {
    driver.useDevServer();
    driver.start();
    driver.advance(2000);
}

// The guest popup, opened from the login screen by the guest button.
inline void openGuestPopup(Driver& driver) {
    driver.tap(QStringLiteral("guestButton"));
    driver.advance(100);
}

// Signs up as a guest from the login screen: the guest button, the name typed, the log-in button.
inline void registerGuest(Driver& driver, const QString& name) {
    openGuestPopup(driver);
    driver.find(QStringLiteral("userName"))->setProperty("text", name);
    driver.advance(0);
    driver.tap(QStringLiteral("loginButton"));
}

// A new guest through the login screen and the start-up that follows; the popups of a first login are left open.
inline void loginNewGuest(Driver& driver, const QString& name) {
    registerGuest(driver, name);
    driver.advance(10000);
}

// A new guest's first start up to the lobby: the login screen, the sign-up, the daily bonus
// collected when it greets, then the welcome and what follows it closed.
inline void signInAsNewGuest(Driver& driver, const QString& name) {
    driver.advance(2000);
    loginNewGuest(driver, name);
    collectDailyBonus(driver);
    closeWelcome(driver);
}

}  // namespace caldmere::testing
