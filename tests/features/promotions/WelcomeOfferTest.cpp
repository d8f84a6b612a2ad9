// The welcome offer: a new guest sees the welcome, the free spin and the offer in turn; the offer
// shows the package tagged "welcome-boost" and its buy button asks the store for it; the figures'
// forms; the pictures in both layouts.

#include "../settings/SettingsDrive.h"

#include "assets/ResourceManager.h"
#include "core/events/StoreEvent.h"
#include "features/promotions/views/DPGPopupComponent.h"
#include "features/promotions/views/WelcomeOfferPopupComponent.h"
#include "platform/Lifecycle.h"
#include "support/Finger.h"
#include "support/Languages.h"
#include "ui/labels/PaintedLabel.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Checks the offer popup on two levels: its static text functions are called directly, while a
// parameterised test drives the running application from login to a cancelled purchase. In the
// driven test each popup has to be closed before the next is looked for, and the offer is checked
// for absence on the way so that the order itself is proven. The two lookup helpers go by item
// name and tolerate a missing item, so a test can state that something is not there. The text
// functions take their language from the shared ResourceManager, so the test that changes it puts
// the fallback back.
template <class P>
P* shown(Driver& driver, const char* partName) {
    // The climb starts at the found item itself, so the name may belong to the popup or to a part
    // deep inside it. Null means either that no item has the name or that no parent above it is a
    // P.
    for (QQuickItem* item = driver.find(QString::fromLatin1(partName)); item; item = item->parentItem())
        if (auto* popup = qobject_cast<P*>(item)) return popup;
    return nullptr;
}

QString textOf(Driver& driver, const char* name) {
    QQuickItem* item = driver.find(QString::fromLatin1(name));
    // A missing item gives a null string, which fails a comparison with any expected figure
    // instead of crashing the test.
    return item ? item->property("text").toString() : QString();
}

TEST(WelcomeOfferText, PricesValuesAndCoinsReadAsThePlayerExpects) {
    // Prices come in as text. Cents are dropped when they are zero ("10.00" reads "$10") and
    // otherwise filled to two digits ("2.5" reads "$2.50").
    const std::pair<const char*, const char*> prices[] = {{"4.99", "$4.99"}, {"10", "$10"},    {"2.5", "$2.50"},
                                                          {"0.99", "$0.99"}, {"10.00", "$10"}, {"100", "$100"}};
    for (const auto& [price, shownAs] : prices)
        EXPECT_EQ(WelcomeOfferPopupComponent::priceText(QString::fromLatin1(price)), QString::fromLatin1(shownAs));
    EXPECT_EQ(WelcomeOfferPopupComponent::valueText(19.99), QStringLiteral("$19.99 value"));
    EXPECT_EQ(WelcomeOfferPopupComponent::valueText(20), QStringLiteral("$20 value"));
    EXPECT_EQ(WelcomeOfferPopupComponent::groupedNumber(25000), QStringLiteral("25,000"));
    EXPECT_EQ(WelcomeOfferPopupComponent::groupedNumber(1234567), QStringLiteral("1,234,567"));
    EXPECT_EQ(WelcomeOfferPopupComponent::groupedNumber(999), QStringLiteral("999"));
}

// The offer's figures as each language writes them: its price, what it is worth and its amounts.
TEST(WelcomeOfferText, PricesValuesAndAmountsReadAsEachLanguageWritesThem) {
    struct Case {
        const char* locale;
        const char* price;  // 2.99
        const char* whole;  // 10
        const char* value;  // 11.99
        const char* coins;  // 1234567
    };
    const Case cases[] = {
        {"en_US", "$2.99", "$10", "$11.99 value", "1,234,567"},
        {"fr_FR", "2,99\u00a0$", "10\u00a0$", "Valeur\u00a0: 11,99\u00a0$", "1\u00a0234\u00a0567"},
        {"ru_RU", "2,99\u00a0$", "10\u00a0$", "Стоимость: 11,99\u00a0$", "1\u00a0234\u00a0567"},
        {"es_ES", "2,99\u00a0$", "10\u00a0$", "Valor: 11,99\u00a0$", "1.234.567"},
        {"pt_BR", "US$\u00a02,99", "US$\u00a010", "Valor de US$\u00a011,99", "1.234.567"},
    };
    for (const Case& c : cases) {
        // The functions below take no locale argument, so the chain has to be set before each
        // row's checks.
        ResourceManager::getInstance().setLocaleChain({QString::fromLatin1(c.locale)});
        EXPECT_EQ(WelcomeOfferPopupComponent::priceText(QStringLiteral("2.99")), QString::fromUtf8(c.price))
            << c.locale;
        EXPECT_EQ(WelcomeOfferPopupComponent::priceText(QStringLiteral("10.00")), QString::fromUtf8(c.whole))
            << c.locale;
        EXPECT_EQ(WelcomeOfferPopupComponent::valueText(11.99), QString::fromUtf8(c.value)) << c.locale;
        EXPECT_EQ(WelcomeOfferPopupComponent::groupedNumber(1234567), QString::fromUtf8(c.coins)) << c.locale;
    }
    // The manager outlives this test, so the fallback is restored for whatever runs next. Failed
    // EXPECTs in the loop do not return, so this line is still reached.
    ResourceManager::getInstance().setLocaleChain({ResourceManager::FALLBACK_LOCALE});
    // 1e21 is beyond a 64-bit integer (about 9.2e18), so the digits cannot come from a cast to
    // one.
    EXPECT_EQ(WelcomeOfferPopupComponent::valueText(1e21), QStringLiteral("$1,000,000,000,000,000,000,000 value"))
        << "never an exponent";
}

class WelcomeOffer : public ::testing::TestWithParam<FormFactor> {};

TEST_P(WelcomeOffer, ANewGuestSeesTheWelcomeTheFreeSpinAndTheOfferInTurn) {
    SettingsDrive f(GetParam());
    std::vector<std::shared_ptr<StoreEvent>> purchases;
    // The handler writes to purchases by reference, so the vector is declared before the hook and
    // destroyed after it. The cast is unchecked and relies on this event type being sent as a
    // StoreEvent.
    auto hook = f.bus().on(StoreEvent::PURCHASE_PROMO, [&](const EventPtr& event) {
        purchases.push_back(std::static_pointer_cast<StoreEvent>(event));
    });
    f.login();
    // The collect button is optional here: it is tapped only if login brought it up.
    if (f.driver.find(QStringLiteral("collectButton"))) {
        f.driver.tap(QStringLiteral("collectButton"));
        f.driver.advance(3000);
    }
    EXPECT_NE(f.driver.find(QStringLiteral("BWelcomeDialog")), nullptr) << "the welcome first";
    EXPECT_EQ(shown<WelcomeOfferPopupComponent>(f.driver, "BWelcomeBoostDialog"), nullptr);
    closeWelcomeOnly(f.driver);
    auto* wheel = shown<DPGPopupComponent>(f.driver, "spinner");
    ASSERT_NE(wheel, nullptr) << "the free spin second";
    EXPECT_EQ(shown<WelcomeOfferPopupComponent>(f.driver, "BWelcomeBoostDialog"), nullptr);
    f.driver.key(Lifecycle::BackKey);
    f.driver.advance(1000);

    auto* offer = shown<WelcomeOfferPopupComponent>(f.driver, "BWelcomeBoostDialog");
    ASSERT_NE(offer, nullptr) << "the offer last";
    EXPECT_FALSE(offer->isActive());
    // These are the English forms, so they are read before the loop below changes the language.
    EXPECT_EQ(textOf(f.driver, "tokenQuantity"), QStringLiteral("50"));
    EXPECT_EQ(textOf(f.driver, "coinQuantity"), QStringLiteral("10,000"));
    EXPECT_EQ(textOf(f.driver, "powerupQuantity"), QStringLiteral("5"));
    EXPECT_EQ(textOf(f.driver, "keyQuantity"), QStringLiteral("3"));
    EXPECT_EQ(textOf(f.driver, "priceDisplay"), QStringLiteral("$2.99"));
    EXPECT_EQ(textOf(f.driver, "valueDisplay"), QStringLiteral("$11.99 value"));
    f.driver.shotInLanguages(QStringLiteral("welcome-offer"));
    // The title, however long its language makes it, stays clear of the close button.
    for (const QString& locale : gameLocales()) {
        f.driver.useLocale(locale);
        f.driver.advance(200);
        auto* title = qobject_cast<PaintedLabel*>(offer->part(QStringLiteral("titleLabel")));
        QQuickItem* close = offer->part(QStringLiteral("closeButton"));
        // Both pointers are dereferenced next, so a missing part has to end the test here.
        ASSERT_TRUE(title && close) << locale.toStdString();
        EXPECT_FALSE(inkOf(title).intersects(onScreen(close)))
            << locale.toStdString() << ": \"" << title->shownText().toStdString() << "\" runs under the close button";
        // The old value is struck through from its first letter to its last, "$" included.
        auto* value = qobject_cast<PaintedLabel*>(f.driver.find(QStringLiteral("valueDisplay")));
        QQuickItem* strike = f.driver.find(QStringLiteral("valueStrike"));
        ASSERT_TRUE(value && strike) << locale.toStdString();
        const QRectF ink = inkOf(value), line = onScreen(strike);
        // The line may overshoot the text but not fall short: ink from 40 to 95 passes with a line
        // from 38 to 97 and fails with one from 42 to 97.
        EXPECT_TRUE(line.left() <= ink.left() && line.right() >= ink.right())
            << locale.toStdString() << ": \"" << value->shownText().toStdString() << "\" from " << ink.left() << " to "
            << ink.right() << ", struck from " << line.left() << " to " << line.right();
    }
    f.driver.useLocale(QStringLiteral("en_US"));

    f.driver.tap(QStringLiteral("BuyButton"));
    f.driver.advance(500);
    ASSERT_EQ(purchases.size(), 1u);
    // The tag "welcome-boost" picks the package, but the purchase carries the package's own id.
    EXPECT_EQ(purchases[0]->packageId, QStringLiteral("promo-welcome-boost"));
    EXPECT_EQ(purchases[0]->source, QStringLiteral("Welcome Boost"));
    EXPECT_EQ(purchases[0]->amount, 1);
    // The popup is looked up afresh, since the earlier offer pointer could not show whether it is
    // still open.
    EXPECT_NE(shown<WelcomeOfferPopupComponent>(f.driver, "BWelcomeBoostDialog"), nullptr)
        << "open while the purchase runs";
    // Cancelled on the payment sheet: the purchase reports back, and the offer closes.
    f.driver.tap(QStringLiteral("sheetCancelButton"));
    f.driver.advance(2000);
    EXPECT_EQ(shown<WelcomeOfferPopupComponent>(f.driver, "BWelcomeBoostDialog"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shots, WelcomeOffer, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) {
                             // The returned text becomes the suffix of the test's name, so it must
                             // differ for each form factor and hold only characters googletest
                             // accepts.
                             return std::string(info.param == FormFactor::Phone ? "Phone" : "Tablet");
                         });

}  // namespace
