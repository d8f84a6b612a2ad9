// The daily prize popup's close button in the editions that ask before a free spin is given up,
// and in those that close at once.

#include "../settings/SettingsDrive.h"

#include "core/config/BuildConstants.h"
#include "core/contracts/IDPGModel.h"
#include "features/promotions/models/DPGStates.h"
#include "features/promotions/views/DPGPopupComponent.h"
#include "ui/popups/PopupComponent.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Drives the daily prize popup's close button under different edition switches and checks whether
// the popup goes at once or a question comes first. Each test sets the switches, starts a drive,
// brings up the free spin through openFreeSpin and presses close with pressClose. prizePopup then
// tells whether the popup is still there: it climbs from the "spinner" item through its parents,
// and gives null when no spinner is found or no ancestor is the popup.
DPGPopupComponent* prizePopup(Driver& driver) {
    for (QQuickItem* item = driver.find(QStringLiteral("spinner")); item; item = item->parentItem())
        if (auto* popup = qobject_cast<DPGPopupComponent*>(item)) return popup;
    return nullptr;
}

void pressClose(Driver& driver, DPGPopupComponent* popup) {
    QQuickItem* part = popup->part(QStringLiteral("closeButton"));
    ASSERT_NE(part, nullptr);
    // The tap goes to scene coordinates, so the button's own centre is mapped out of its local
    // ones first.
    driver.tapAt(part->mapToScene(QPointF(part->width() / 2, part->height() / 2)));
    driver.advance(500);
}

// A free spin on offer: the guest's first login, past the welcome.
QPointer<DPGPopupComponent> openFreeSpin(SettingsDrive& f) {
    f.login();
    // The collect step is optional: without that button the drive goes straight to closing the
    // welcome.
    if (f.driver.find(QStringLiteral("collectButton"))) {
        f.driver.tap(QStringLiteral("collectButton"));
        f.driver.advance(3000);
    }
    closeWelcomeOnly(f.driver);
    return prizePopup(f.driver);
}

TEST(EditionsPrizeWheel, ThisAndTheRegionalEditionCloseAFreeSpinAtOnce) {
    for (const bool regional : {false, true}) {
        BuildSwitches switches = BuildSwitches::shipped();
        switches.edition.oxuBehavior = regional;
        // Exactly one of the two switches is on in each pass.
        switches.edition.orvinBehavior = !regional;
        // Declared before the drive, so the switches are in force while it is built and outlive
        // it, as locals are destroyed in reverse order.
        BuildSwitches::Override edition(switches);
        SettingsDrive f;
        QPointer<DPGPopupComponent> popup = openFreeSpin(f);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(f.get<IDPGModel>()->freeGameAllowed());
        pressClose(f.driver, popup.data());
        EXPECT_EQ(prizePopup(f.driver), nullptr) << (regional ? "regional" : "this edition");
        EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
    }
}

TEST(EditionsPrizeWheel, TheOtherEditionsAskBeforeAFreeSpinIsGivenUp) {
    BuildSwitches switches = BuildSwitches::shipped();
    switches.edition.orvinBehavior = false;
    BuildSwitches::Override edition(switches);
    SettingsDrive f;
    QPointer<DPGPopupComponent> popup = openFreeSpin(f);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(f.get<IDPGModel>()->state(), DPGStates::ELIGIBLE);

    pressClose(f.driver, popup.data());
    // The QPointer turns null if the popup is deleted, so this also guards the later uses of
    // popup.data().
    ASSERT_TRUE(popup) << "the question comes first";
    EXPECT_TRUE(f.driver.find(QStringLiteral("continueButton")));
    f.driver.tap(QStringLiteral("cancelButton"));
    f.driver.advance(500);
    EXPECT_EQ(prizePopup(f.driver), popup.data()) << "cancel keeps the wheel";

    // Cancelling left the popup open, so the same one is pressed again, this time to confirm.
    pressClose(f.driver, popup.data());
    f.driver.tap(QStringLiteral("continueButton"));
    f.driver.advance(500);
    EXPECT_EQ(prizePopup(f.driver), nullptr);
    EXPECT_TRUE(f.driver.problems().isEmpty()) << f.driver.problems().join('\n').toStdString();
}

}  // namespace
