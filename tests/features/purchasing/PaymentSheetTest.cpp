// The desktop billing's payment sheet in the running application: it shows what the store would
// charge for, and its buttons buy for real on the dev server or cancel.

#include "features/purchasing/MoneyFixture.h"

#include "core/contracts/ILobbyModel.h"
#include "core/events/CardEvent.h"
#include "core/events/StoreEvent.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Reads the label through Qt's property system, so any item type with a text property will do. An
// item that isn't found gives "<missing>", so a comparison fails with a readable value instead of
// reading through a null pointer; an item without that property gives an empty string.
QString textOf(const Driver& driver, const char* name) {
    QQuickItem* item = driver.find(QString::fromLatin1(name));
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

// Starts a purchase and returns while the sheet is still waiting for its button. The reply handler
// holds answer by reference and fills it later, so the caller's Json must stay in scope until the
// purchase is settled. A fault leaves answer untouched. The closing advance gives the sheet time
// to open before the caller looks for it.
void buy(Driver& driver, const QString& type, const QString& productId, Json& answer) {
    driver.app().context().bus().dispatch(std::make_shared<StoreEvent>(
        type, 0, productId, [&answer](const Json& reply) { answer = reply; },
        [](const ServiceFault&) { return QString(); }));
    driver.advance(100);
}

class ShotsPaymentSheet : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsPaymentSheet, ShowsTheProductAndBuysItForReal) {
    Driver driver(GetParam());
    auto& server = driver.useDevServer();
    driver.start();
    loginAsGuest(driver);
    // This is a copy of the account as it stood, so the credit that comes later doesn't change it
    // and the differences below can be taken from it.
    const auto before = *server.store().account(kGuestId);
    // Premium has to be off at the start, or finding it on after the purchase would prove nothing.
    EXPECT_FALSE(profileOf(driver)->premium());
    Json answer;
    buy(driver, StoreEvent::PURCHASE_PROMO, QStringLiteral("promo-city-pack"), answer);

    // An assertion rather than an expectation: without an open sheet the labels, the shot and the
    // tap below have nothing to work on.
    ASSERT_NE(driver.find(QStringLiteral("sheetBuyButton")), nullptr);
    EXPECT_NE(driver.find(QStringLiteral("sheetTestMark")), nullptr);
    EXPECT_EQ(textOf(driver, "sheetProductLabel"), QStringLiteral("City pack"));
    EXPECT_EQ(textOf(driver, "sheetPriceLabel"), QStringLiteral("$9.99"));
    driver.shot(QStringLiteral("payment-sheet"));

    driver.tap(QStringLiteral("sheetBuyButton"));
    // No time is granted here, so the sheet must already be gone before the purchase gets the 3000
    // it needs to finish.
    driver.advance(0);
    EXPECT_EQ(driver.find(QStringLiteral("sheetBuyButton")), nullptr) << "the sheet goes with the answer";
    driver.advance(3000);
    // A reply that lacks the field reads as -100, which can't pass for the 0 of a success; the
    // whole reply is printed on failure.
    EXPECT_EQ(answer.value("_returnCode", -100), 0) << answer.dump();
    const auto after = *server.store().account(kGuestId);
    // The credit is checked on the server's account first. The profile is then compared with that
    // account, so both sides must agree and not merely show some increase.
    EXPECT_EQ(after.coins, before.coins + 25000);
    EXPECT_EQ(after.tokens, before.tokens + 100);
    EXPECT_EQ(after.keys, before.keys + 5);
    EXPECT_EQ(profileOf(driver)->coin(), after.coins) << "the refreshed profile shows the credit";
    EXPECT_TRUE(profileOf(driver)->premium()) << "the store's promise: any purchase turns off the adverts";
    EXPECT_TRUE(billingOf(driver).owned().isEmpty());
}

// The sheet writes its price as the store's tiles and offers do, in the player's language.
TEST_P(ShotsPaymentSheet, ThePriceReadsAsTheStoreWritesItInThePlayersLanguage) {
    Driver driver(GetParam());
    driver.useDevServer();
    driver.start();
    loginAsGuest(driver);
    // What it holds takes the plural of its amount however the language groups the digits.
    const struct {
        const char* locale;
        // The no-break spaces are part of the expected text, so a price written with a plain space
        // fails. Rows hold UTF-8, which is why they are read with fromUtf8 while the locale names
        // are plain Latin-1.
        const char* price;
        const char* coins;
    } cases[] = {{"en_US", "$1.99", "2,500 coins"},
                 {"fr_FR", "1,99\u00a0$", "2\u00a0500 pièces"},
                 {"ru_RU", "1,99\u00a0$", "2\u00a0500 монет"},
                 {"es_ES", "1,99\u00a0$", "2.500 monedas"},
                 {"pt_BR", "US$\u00a01,99", "2.500 moedas"}};
    for (const auto& c : cases) {
        // The language changes while no sheet is open, so each pass reads a sheet that was opened
        // in that language.
        driver.useLocale(QString::fromLatin1(c.locale));
        Json answer;
        buy(driver, StoreEvent::PURCHASE_COINS, QStringLiteral("coins-2500"), answer);
        ASSERT_NE(driver.find(QStringLiteral("sheetCancelButton")), nullptr) << c.locale;
        EXPECT_EQ(textOf(driver, "sheetPriceLabel"), QString::fromUtf8(c.price)) << c.locale;
        EXPECT_EQ(textOf(driver, "payment_sheet_coins"), QString::fromUtf8(c.coins)) << c.locale;
        if (QLatin1String(c.locale) == QLatin1String("fr_FR")) driver.shot(QStringLiteral("payment-sheet-fr_FR"));
        // Cancelling clears the way for the next language, whose checks would otherwise find the
        // old sheet. The advance after it gives the cancel reply time to arrive while this pass's
        // answer still exists.
        driver.tap(QStringLiteral("sheetCancelButton"));
        driver.advance(2000);
    }
    // The loop ends in Brazilian Portuguese; English is put back because other tests here compare
    // English text.
    driver.useLocale(QStringLiteral("en_US"));
}

// Runs both tests of the suite once per form factor, with phone or tablet as the last part of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Shots, ShotsPaymentSheet, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

// Cancel and the close button both cancel; a sheet takes one answer.
TEST(PaymentSheet, CancelAndCloseGiveTheCancelAnswerAndChangeNothing) {
    Driver driver;
    auto& server = driver.useDevServer();
    driver.start();
    loginAsGuest(driver);
    const qint32 coins = server.store().account(kGuestId)->coins;
    // Both buttons are tried in one running application, so the second pass also shows that a
    // cancelled purchase doesn't stop the next one from opening its sheet.
    for (const char* button : {"sheetCancelButton", "closeButton"}) {
        Json answer;
        buy(driver, StoreEvent::PURCHASE_COINS, QStringLiteral("coins-2500"), answer);
        ASSERT_NE(driver.find(QStringLiteral("sheetBuyButton")), nullptr) << button;
        driver.tap(QString::fromLatin1(button));
        driver.advance(2000);
        EXPECT_EQ(driver.find(QStringLiteral("sheetBuyButton")), nullptr) << button;
        // Indexing a Json that isn't const adds missing members as null, so a reply that never
        // came fails these comparisons instead of throwing.
        EXPECT_EQ(answer["error"]["code"], -1005) << button;
        EXPECT_EQ(answer["_returnCode"], -2) << button;
    }
    EXPECT_EQ(server.store().account(kGuestId)->coins, coins);
    EXPECT_EQ(profileOf(driver)->coin(), coins);
    EXPECT_TRUE(billingOf(driver).owned().isEmpty());
}

}  // namespace

namespace {

// Cards bought with too few tokens go straight to billing for the default token package, with no
// popup; what the sheet then buys is credited.
TEST(PaymentSheet, ATokenShortfallOfTheCardPurchaseOpensItForTheDefaultTokenPackage) {
    Driver driver;
    auto& server = driver.useDevServer();
    driver.start();
    loginAsGuest(driver);
    auto& injector = driver.app().context().injector();
    auto lobby = injector.get<ILobbyModel>();
    // The lobby gets one city by hand, at 2 tokens a card. It must be parsed before index 0 can
    // select that room.
    lobby->parseResult(Json::array({Json{
        {"key", "bingo-normal"},
        {"cities", Json::array({Json{{"id", "city:101:room:0"}, {"costPerCard", 2}, {"restoreCardPrice", 4}}})}}}));
    lobby->setCurrentRoomByIndex(0);
    // Three cards at 2 tokens cost 6, so a balance of 1 falls short. The server's own count is
    // read separately on the next line, and the credit is measured from that, not from this 1.
    profileOf(driver)->setToken(1);
    const qint32 tokens = server.store().account(kGuestId)->tokens;
    // Both callbacks do nothing: the outcome is read from the billing's pending product and the
    // sheet.
    driver.app().context().bus().dispatchNew<CardEvent>(CardEvent::PURCHASE_CARDS,
                                                        CardEvent::PurchaseRequest{3, [] {}, [] {}});
    driver.advance(100);
    // Tokens are listed most first: the default is the second smallest.
    EXPECT_EQ(billingOf(driver).pendingProduct(), QStringLiteral("tokens-55"));
    ASSERT_NE(driver.find(QStringLiteral("sheetBuyButton")), nullptr);
    driver.tap(QStringLiteral("sheetBuyButton"));
    driver.advance(3000);
    EXPECT_EQ(server.store().account(kGuestId)->tokens, tokens + 55);
    EXPECT_TRUE(billingOf(driver).owned().isEmpty());
}

}  // namespace
