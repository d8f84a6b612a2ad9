// The web page's own billboard, which the device build never opens: it closes when its symbol is
// missing, reads a package from a clip's name and closes once.

#include "BillboardJourney.h"
#include "features/promotions/views/BillboardPopupComponent.h"

#include <QQmlParserStatus>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

BillboardPopupComponent* makePopup(BillboardJourney& journey) {
    Injector& injector = journey.driver.app().context().injector();
    Injector::Scope scope(injector);
    auto* popup = new BillboardPopupComponent();
    auto* status = static_cast<QQmlParserStatus*>(popup);
    status->classBegin();
    status->componentComplete();
    popup->injectFrom(injector);
    return popup;
}

TEST(LegacyBillboard, WithoutItsSymbolItClosesAndAClipNameBuysItsPackageOnce) {
    BillboardJourney journey(FormFactor::Tablet, false);
    journey.driver.expectProblem(BillboardPopupComponent::FAILED);
    auto* missing = makePopup(journey);
    missing->open();
    journey.driver.advance(100);
    EXPECT_FALSE(missing->isOpen());
    delete missing;

    auto* popup = makePopup(journey);
    // A clip of no package kind only clicks; a promotion nobody sells buys nothing.
    popup->onBillboardClick(QStringLiteral("sparkle"));
    EXPECT_TRUE(popup->packageKind().isEmpty());
    popup->onBillboardClick(QStringLiteral("promos7"));
    EXPECT_FALSE(popup->closed());
    EXPECT_TRUE(journey.billing().pendingProduct().isEmpty());

    popup->onBillboardClick(QStringLiteral("tokens20"));
    EXPECT_EQ(popup->packageKind(), QStringLiteral("tokens"));
    EXPECT_EQ(popup->packageId(), QStringLiteral("20"));
    EXPECT_TRUE(popup->closed());
    // A click on another clip of the owner keeps it; the close clip's second request is a no-op.
    popup->onOwnerClick(true, QStringLiteral("coins12"));
    popup->onOwnerClick(true, QStringLiteral("closeButton"));
    EXPECT_TRUE(popup->closed());
    journey.driver.advance(500);
    delete popup;
}

}  // namespace
