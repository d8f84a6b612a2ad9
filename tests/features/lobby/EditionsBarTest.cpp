// The navigation bar in builds of other editions and stores: the tie-in edition's round picture,
// and the currency buttons of a store that sells no fixed packages.

#include "BarFixture.h"
#include "core/config/BuildConstants.h"
#include "core/contracts/ISessionModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/StartupEvent.h"
#include "core/events/StoreEvent.h"
#include "core/records/SessionDTO.h"
#include "core/records/UserVO.h"
#include "core/util/Model.h"
#include "support/Driver.h"
#include "ui/BitmapLoaderVisualElement.h"

#include <gtest/gtest.h>
#include <QQuickItem>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Searches only the direct children of the named bar part and returns the first bitmap loader
// among them. A missing part counts as one without children, so both cases give null and the
// caller has to check before use.
BitmapLoaderVisualElement* pictureIn(NavigationComponent* bar, const char* holder) {
    QQuickItem* element = bar->part(QString::fromLatin1(holder));
    for (QQuickItem* child : element ? element->childItems() : QList<QQuickItem*>())
        if (auto* picture = qobject_cast<BitmapLoaderVisualElement*>(child)) return picture;
    return nullptr;
}

// The session with its user goes into the model before the start-up event is sent, so whatever
// answers that event already finds the avatar address there.
void signIn(Driver& driver) {
    auto record = makeDTO<SessionDTO>(Json::object());
    record->user = makeVO<UserVO>(Json{{"avatarUrl", "https://pictures.example/avatar10.png"}});
    driver.app().context().injector().get<ISessionModel>()->setSession(record);
    driver.app().context().bus().dispatchNew<Event>(StartupEvent::STARTUP_MANAGER_FINISHED);
    driver.advance(10);
}

TEST(EditionsBar, TheTieInEditionShowsThePictureRoundAndTheOthersRoundItsCorners) {
    for (const bool fenn : {false, true}) {
        BuildSwitches switches = BuildSwitches::shipped();
        // Exactly one of the two edition switches is on in each pass.
        switches.edition.fennBehavior = fenn;
        switches.edition.orvinBehavior = !fenn;
        // Stands before the driver, so the application is built and started under these switches
        // and is destroyed before the override ends.
        BuildSwitches::Override edition(switches);
        Driver driver;
        // Every request gets an I/O error, set before the start, so the avatar never arrives and
        // the rounding is checked without a loaded picture.
        driver.http().setHandler([](const HttpRequest&) {
            return HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("no route")};
        });
        driver.start();
        NavigationComponent* bar = placeBar(driver);
        signIn(driver);
        BitmapLoaderVisualElement* picture = pictureIn(bar, "profilePictureElement");
        ASSERT_NE(picture, nullptr);
        const QQuickItem* holder = bar->part(QStringLiteral("profilePictureElement"));
        // An ellipse as large as the holder leaves no straight edge, which makes the picture
        // round; 20 by 20 only softens the corners.
        EXPECT_DOUBLE_EQ(picture->ellipseWidth(), fenn ? holder->width() : 20.0);
        EXPECT_DOUBLE_EQ(picture->ellipseHeight(), fenn ? holder->height() : 20.0);
        // The avatar that failed to load must not count as a problem either.
        EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
    }
}

TEST(EditionsBar, WithoutFixedPackagesTheCurrencyButtonsBuyNoNamedPackage) {
    BuildSwitches switches = BuildSwitches::shipped();
    switches.store.InAppPurchasingName = AppStore::FORTUMO_ANDROID;
    BuildSwitches::Override store(switches);
    Driver driver;
    driver.start();
    placeBar(driver);
    Bus& bus = driver.app().context().bus();
    // Declared before the hooks, whose handlers write to it and to the counter by reference, so
    // both outlive the subscriptions.
    std::vector<std::shared_ptr<StoreEvent>> purchases;
    int storeOpened = 0;
    std::vector<Subscription> hooks;
    // Both types feed one list, which keeps the order of the taps: coins at 0, tokens at 1.
    for (const QString& type : {StoreEvent::PURCHASE_COINS, StoreEvent::PURCHASE_TOKENS})
        hooks.push_back(bus.on(
            type, [&](const EventPtr& event) { purchases.push_back(std::dynamic_pointer_cast<StoreEvent>(event)); }));
    hooks.push_back(bus.on(BGameEvent::DISPLAY_STORE_POPUP, [&](const EventPtr&) { ++storeOpened; }));
    driver.tap(QStringLiteral("coinsButton"));
    driver.tap(QStringLiteral("tokenButton"));
    // Stops the test here on any other count, before the entries are indexed.
    ASSERT_EQ(purchases.size(), 2u);
    EXPECT_EQ(purchases[0]->type(), StoreEvent::PURCHASE_COINS);
    EXPECT_EQ(purchases[0]->source, QStringLiteral("Top Menu Coins Bar"));
    EXPECT_EQ(purchases[1]->type(), StoreEvent::PURCHASE_TOKENS);
    EXPECT_EQ(purchases[1]->source, QStringLiteral("Top Menu Token Bar"));
    for (const auto& purchase : purchases) {
        // Amount 0 with package "N/A" is a purchase that names no package; only the source tells
        // which button asked.
        EXPECT_EQ(purchase->amount, 0);
        EXPECT_EQ(purchase->packageId, QStringLiteral("N/A"));
    }
    // The taps lead straight to the purchase events, without the store popup.
    EXPECT_EQ(storeOpened, 0);
}

}  // namespace
