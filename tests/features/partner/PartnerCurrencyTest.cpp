// The partner-currency edition, with its switch on. The partner's own requests (the balance, the
// payment and the guest upgrade) have no protocol of ours: the test hears them on the bus and
// answers them by hand, as the edition's own handlers would.

#include "support/Driver.h"

#include "assets/ResourceManager.h"
#include "core/config/BuildConstants.h"
#include "core/contracts/IDPGModel.h"
#include "core/contracts/IExternalCurrencyPurchaseService.h"
#include "core/contracts/IPackageModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/IThirdPartyCurrencyModel.h"
#include "core/events/DPGEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/ServiceResultEvent.h"
#include "core/events/StoreEvent.h"
#include "core/records/CurrencyPackageDTO.h"
#include "features/partner/views/PartnerPrice.h"
#include "features/partner/views/PartnerViews.h"
#include "features/promotions/models/DPGStates.h"
#include "features/promotions/views/DPGPopupComponent.h"
#include "framework/Bus.h"

#include <gtest/gtest.h>
#include <limits>

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Starts from the shipped switches and changes just the partner's three, so the rest of the build
// behaves as shipped. The package test at the end reads the name and the ID back from the currency
// model.
BuildSwitches partnerBuild() {
    BuildSwitches switches = BuildSwitches::shipped();
    switches.features.hasThirdPartyCurrency = true;
    switches.features.thirdPartyCurrencyName = QStringLiteral("Tavlo Coins");
    switches.features.thirdPartyCurrencyID = QStringLiteral("tavlo-coins");
    return switches;
}

// A price or partner amount of zero is left out of the record rather than written as 0. So
// package("coins_1", 40) is something priced at 40 that grants no partner currency, and
// package("tav_10", 0, 10) grants 10 and has no partner price. NaN and negative numbers fail the
// same tests and are left out too.
std::shared_ptr<CurrencyPackageDTO> package(const char* id, double price, double partnerUnits = 0) {
    Json record{{"id", id}, {"name", "Pile of coins"}, {"items", {{"coins", 5000}}}};
    if (price > 0) record["priceInExternalCurrency"] = price;
    if (partnerUnits > 0) record["items"]["externalCurrency"] = partnerUnits;
    return makeDTO<CurrencyPackageDTO>(record);
}

// One request of the partner, held until the test answers it.
struct Held {
    // Shared with the bus's event, so its result and fault handlers stay alive for as long as the
    // test holds the request.
    std::shared_ptr<ServiceEvent> event;
    void answer(const Json& result = Json::object()) const { event->onResult()(result); }
    // The code is what the flow tests vary. The description "no luck" is fixed, and the guest test
    // looks for it in the prompt's text.
    void fail(qint32 code, bool transport = false) const {
        event->onFault()(ServiceFault{transport ? QStringLiteral("ioError") : QStringLiteral("error"),
                                      QStringLiteral("refused"), code, QStringLiteral("no luck"), transport});
    }
};

// The store's billing for partner currency, answered by hand.
class HandBilling : public IExternalCurrencyPurchaseService {
public:
    // The fault handler is left unnamed and dropped, so a purchase here can be answered with a
    // result or left waiting, but not failed. Both lists grow together: answers[0] belongs to the
    // product in asked[0].
    void purchaseCurrency(const QString& productId, ResultHandler onResult, FaultHandler) override {
        asked << productId;
        answers.push_back(std::move(onResult));
    }
    QStringList asked;
    std::vector<ResultHandler> answers;
};

// The partner build, its billing answered by hand, and the partner's requests held.
class PartnerHarness {
public:
    explicit PartnerHarness(FormFactor formFactor) : on(partnerBuild()), driver(formFactor) {}
    // The billing is mapped before any purchase can ask for it, and the hooks come last, so
    // requests sent while the app starts are not recorded.
    void start() {
        driver.start();
        Injector& injector = driver.app().context().injector();
        injector.mapValue<IExternalCurrencyPurchaseService>(billing);
        currency = injector.get<IThirdPartyCurrencyModel>();
        packages = injector.get<IPackageModel>();
        profile = injector.get<IProfileModel>();
        // Each flow measures its balance against these prices, 40 for the coins and 30 for the
        // promotion, unless it sets packages of its own.
        packages->setCoinPackages({package("coins_1", 40)});
        packages->setPromoPackages({package("promo_1", 30)});
        // Not in order of size: for a shortfall of 8, taking the first package that covers it
        // would give tav_20, where the smallest is tav_10.
        setPartnerPackages({5, 20, 10});
        // The type is captured by copy because the loop's string is gone before the first event
        // arrives. The hook also captures this, so a started harness must stay where it is.
        for (const QString& type :
             {ServiceEvent::GET_THIRDPARTY_CURRENCY_BALANCE, ServiceEvent::PURCHASE_WITH_THIRDPARTY_CURRENCY,
              ServiceEvent::TAVLO_GUEST_UPGRADE_FLOW, ServiceEvent::GET_PROFILE})
            hooks.push_back(bus().on(type, [this, type](const EventPtr& event) {
                // The cast is unchecked: a type added to the list above must be one that is
                // dispatched as a ServiceEvent.
                requests[type].push_back({std::static_pointer_cast<ServiceEvent>(event)});
            }));
    }
    // Replaces the whole list. The id is built from the amount, so 10 becomes tav_10 granting 10,
    // and a test can tell from the id which size was chosen.
    void setPartnerPackages(std::initializer_list<int> units) {
        IThirdPartyCurrencyModel::Packages list;
        for (int each : units) list.push_back(package(qPrintable(QStringLiteral("tav_%1").arg(each)), 0, each));
        currency->setCurrencyPackages(list);
    }
    Bus& bus() { return driver.app().context().bus(); }
    // Asking for a type not heard yet makes an empty list, so tests can check for "none" directly.
    // The list's reference stays good as other types arrive, but its elements may move when
    // another request of the same type comes in.
    std::vector<Held>& heard(const QString& type) { return requests[type]; }
    // The balance request answered with this balance, as the partner's handler would.
    void answerBalance(double balance) {
        // A fatal assertion leaves this function but not the test that called it, so the caller
        // carries on with the balance unanswered.
        ASSERT_FALSE(heard(ServiceEvent::GET_THIRDPARTY_CURRENCY_BALANCE).empty());
        // The model gets the balance before the request is answered, because the result itself is
        // empty and whoever handles it has to read the figure from the model.
        currency->setUserCurrencyBalance(balance);
        // The newest request is the one answered; earlier ones in the list have had their answer
        // in the flows that read the balance more than once.
        heard(ServiceEvent::GET_THIRDPARTY_CURRENCY_BALANCE).back().answer();
        driver.advance(100);
    }
    // Plays the part of the requester: what the purchase reports back lands in results or faults.
    // Without a host the event has no display parent, and the price then comes in a popup of its
    // own.
    void buy(const QString& type, const QString& id, QObject* host = nullptr) {
        auto event = std::make_shared<StoreEvent>(
            type, 1, id, [this](const Json& result) { results.push_back(result); },
            [this](const ServiceFault& fault) {
                faults.push_back(fault);
                return QString();
            },
            QStringLiteral("test"));
        event->displayParent = host;
        bus().dispatch(event);
        driver.advance(500);
    }
    // Finds the named part and climbs its parents, the part itself included, to the first one of
    // type V. Null means either that the part is not there or that nothing above it is a V, which
    // is how the tests see that a popup has closed.
    template <class V>
    V* shown(const char* part) const {
        for (QQuickItem* item = driver.find(QString::fromLatin1(part)); item; item = item->parentItem())
            if (auto* view = qobject_cast<V*>(item)) return view;
        return nullptr;
    }
    ExternalCurrencyRequiredPopupComponent* pricePopup() const {
        return shown<ExternalCurrencyRequiredPopupComponent>("priceRows");
    }

    // Must stay declared above the driver: members are built in this order, so the partner
    // switches are in force before the driver exists, and the driver is gone before the override
    // is.
    BuildSwitches::Override on;
    Driver driver;
    std::shared_ptr<HandBilling> billing = std::make_shared<HandBilling>();
    std::shared_ptr<IThirdPartyCurrencyModel> currency;
    std::shared_ptr<IPackageModel> packages;
    std::shared_ptr<IProfileModel> profile;
    // Declared after the driver and so destroyed before it, which lets the subscriptions go while
    // the driver still stands.
    std::vector<Subscription> hooks;
    std::map<QString, std::vector<Held>> requests;
    std::vector<Json> results;
    std::vector<ServiceFault> faults;
};

// Gives each flow test a fresh tablet harness, started in SetUp. The models, the held requests and
// the callbacks' results are therefore empty of anything an earlier test did.
class PartnerCurrencyFlow : public ::testing::Test, protected PartnerHarness {
protected:
    PartnerCurrencyFlow() : PartnerHarness(FormFactor::Tablet) {}
    void SetUp() override { start(); }
};

// Carries just the form factor; the test builds its own harness from it, since the harness needs
// the form factor when constructed.
class ShotsPartnerPrice : public ::testing::TestWithParam<FormFactor> {};

}  // namespace

// The choice goes by size, not by place in the list. A shortfall of 2.5 passes over the package of
// 2 and takes 3, 10 is covered exactly by 10, 10.01 needs 20, and 21 is more than the largest
// holds.
TEST(PartnerPrices, TheSmallestPackageThatCoversTheShortfallRoundedUp) {
    IThirdPartyCurrencyModel::Packages list{package("five", 0, 5), package("twenty", 0, 20), package("ten", 0, 10),
                                            package("two", 0, 2), package("three", 0, 3)};
    const struct {
        double shortfall;
        const char* expected;
    } cases[] = {{7, "ten"}, {2.5, "three"}, {2, "two"}, {0.2, "two"}, {10, "ten"}, {10.01, "twenty"}, {21, nullptr}};
    // A null expected id means no package may be offered; in the other rows a missing package
    // reads as an empty id, so the check fails without touching a null pointer.
    for (const auto& c : cases) {
        const auto found = PartnerPrice::smallestPackageFor(c.shortfall, list);
        if (!c.expected)
            EXPECT_FALSE(found) << c.shortfall;
        else
            EXPECT_EQ(found ? found->id : QString(), QString::fromLatin1(c.expected)) << c.shortfall;
    }
    EXPECT_FALSE(PartnerPrice::smallestPackageFor(3, {}));
    // Whole amounts show no decimals and others show two, with the separators of the current
    // locale.
    EXPECT_EQ(PartnerPrice::amountText(40), QStringLiteral("40"));
    EXPECT_EQ(PartnerPrice::amountText(7.5), QStringLiteral("7.50"));
    EXPECT_EQ(PartnerPrice::amountText(1500), QStringLiteral("1,500"));
    // The locale chain belongs to a shared instance that outlives this test, so it is put back
    // below. The checks in between are non-fatal, so the reset is reached even when one fails.
    ResourceManager::getInstance().setLocaleChain({QStringLiteral("fr_FR")});
    EXPECT_EQ(PartnerPrice::amountText(1500), QStringLiteral("1\u00a0500"));
    EXPECT_EQ(PartnerPrice::amountText(7.5), QStringLiteral("7,50"));
    ResourceManager::getInstance().setLocaleChain({ResourceManager::FALLBACK_LOCALE});
}

// The partner's price, balance and packages come from outside: at the ends of the numbers (1e20,
// infinities, NaN) the shortfall, the offer and the purchase's amount hold at the ends of their
// integers or read nothing, never a cast past them.
TEST(PartnerPrices, NumbersPastTheIntegersHoldAtTheirEnds) {
    // A currency model cut down to what the price reads: the balance and the packages are plain
    // fields each case can set, and the rest answers with fixed or empty values.
    class Currency : public IThirdPartyCurrencyModel {
    public:
        QString updateEventConstant() const override { return QString(); }
        bool isValid() const override { return true; }
        void dispatchModelUpdated() override {}
        QString toString() const override { return QString(); }
        std::optional<QVariantMap> toObject() const override { return std::nullopt; }
        QString currencyName() const override { return QStringLiteral("Tavlo Coins"); }
        void setCurrencyName(const QString&) override {}
        double userCurrencyBalance() const override { return balance; }
        void setUserCurrencyBalance(double value) override { balance = value; }
        QDateTime lastRefreshDate() const override { return QDateTime(); }
        QString thirdPartyCurrencyPackageID() const override { return QString(); }
        void setThirdPartyCurrencyPackageID(const QString&) override {}
        Packages currencyPackages() const override { return packages; }
        void setCurrencyPackages(Packages value) override { packages = std::move(value); }
        void reset() override {}
        double balance = 0;
        Packages packages;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const qint64 top64 = std::numeric_limits<qint64>::max();
    const qint32 top32 = std::numeric_limits<qint32>::max();
    // In the first row 12 - 2.5 is 9.5, which rounds up to 10. 3e9 fits the 64-bit shortfall but
    // not the event's 32-bit amount, so the purchase holds at top32. A negative price or a NaN
    // price or balance reads as nothing missing. In the last row 5 is missing, but a package of
    // NaN units covers nothing.
    const struct {
        double price, balance, units;
        qint64 shortfall, offer;
        qint32 bought;  // the amount the currency purchase carries; -1 for none
    } cases[] = {
        {12, 2.5, 10, 10, 10, 10},
        {3e9, 0, 3e9, 3000000000, 3000000000, top32},
        {1e20, 0, 1e20, top64, top64, top32},
        {5, -1e20, 1e20, top64, top64, top32},
        {inf, 0, inf, top64, top64, top32},
        {5, -inf, inf, top64, top64, top32},
        {-1e20, 0, 10, 0, 0, -1},
        {5, nan, 10, 0, 0, -1},
        {nan, 0, 10, 0, 0, -1},
        {5, 0, nan, 5, 0, -1},
    };
    for (const auto& c : cases) {
        auto currency = std::make_shared<Currency>();
        currency->balance = c.balance;
        currency->packages = {package("tav", 0, 1)};
        // Set after building, because package() would leave a NaN out of the record and the case
        // would then test a missing amount instead.
        currency->packages[0]->items["externalCurrency"] = c.units;
        // Each case has its own bus, so the purchases counted come from this price alone.
        auto bus = std::make_shared<Bus>();
        std::vector<qint32> bought;
        auto hearing = bus->on(StoreEvent::PURCHASE_EXTERNAL_CURRENCY, [&](const EventPtr& event) {
            bought.push_back(std::static_pointer_cast<StoreEvent>(event)->amount);
        });
        // The currency model and the bus go in before the item, since the item's price is measured
        // against that model's balance.
        PartnerPrice price;
        price.setup(currency, bus, {});
        auto item = package("item", 1);
        // The price is overwritten for the same reason as the units: package() would drop the NaN
        // and the negative one.
        item->priceInExternalCurrency = c.price;
        price.setDisplayValues(item);
        const std::string what =
            QStringLiteral("price %1, balance %2, package %3").arg(c.price).arg(c.balance).arg(c.units).toStdString();
        EXPECT_EQ(price.shortfall(), c.shortfall) << what;
        EXPECT_EQ(price.offerAmount(), c.offer) << what;
        price.confirm();
        // Comparing the whole list also catches a second purchase from one confirm, and in the
        // rows marked -1 it checks that no currency was bought at all.
        EXPECT_EQ(bought, c.bought < 0 ? std::vector<qint32>{} : std::vector<qint32>{c.bought}) << what;
    }
}

// The balance of 40 equals the price of coins_1, the edge at which nothing is short. One press
// then goes straight to the payment, and its answer closes the popup, reads the profile and
// reports to the requester.
TEST_F(PartnerCurrencyFlow, APartnerPlayerWhoseBalanceCoversPaysAtOnceAndTheProfileIsReadAgain) {
    profile->setIsTavloUser(true);
    buy(StoreEvent::PURCHASE_COINS, QStringLiteral("coins_1"));
    ASSERT_EQ(heard(ServiceEvent::TAVLO_GUEST_UPGRADE_FLOW).size(), 0u) << "no upgrade prompt for a partner player";
    answerBalance(40);
    ExternalCurrencyRequiredPopupComponent* popup = pricePopup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isEnabled());
    EXPECT_FALSE(popup->price()->isShort());
    EXPECT_EQ(popup->price()->originalSource, QStringLiteral("test"));
    driver.tap(QStringLiteral("confirmButton"));
    EXPECT_TRUE(billing->asked.isEmpty()) << "a price equal to the balance buys no partner currency";
    ASSERT_EQ(heard(ServiceEvent::PURCHASE_WITH_THIRDPARTY_CURRENCY).size(), 1u);
    // The payment carries the package itself as its data; dataAs gives a pointer, which is checked
    // before it is followed.
    const auto* paid =
        heard(ServiceEvent::PURCHASE_WITH_THIRDPARTY_CURRENCY)[0].event->dataAs<std::shared_ptr<CurrencyPackageDTO>>();
    ASSERT_TRUE(paid);
    EXPECT_EQ((*paid)->id, QStringLiteral("coins_1"));
    // Taken before the answer, so that the check below counts the one read the payment causes and
    // not any heard earlier.
    const size_t profileReads = heard(ServiceEvent::GET_PROFILE).size();
    heard(ServiceEvent::PURCHASE_WITH_THIRDPARTY_CURRENCY)[0].answer(Json{{"result", {{"ok", true}}}});
    driver.advance(500);
    EXPECT_EQ(heard(ServiceEvent::GET_PROFILE).size(), profileReads + 1) << "the bought coins show";
    ASSERT_EQ(results.size(), 1u) << "the requester hears of the payment";
    EXPECT_EQ(results[0]["result"]["ok"], true);
    EXPECT_FALSE(pricePopup());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// 40 - 32.5 leaves 7.5 missing, which rounds up to 8; tav_5 is too small, so tav_10 is offered.
// One press leads through buying the currency and reading the balance again to the payment.
TEST_F(PartnerCurrencyFlow, AShortBalanceBuysTheCoveringPackageThenPays) {
    profile->setIsTavloUser(true);
    buy(StoreEvent::PURCHASE_COINS, QStringLiteral("coins_1"));
    answerBalance(32.5);
    ExternalCurrencyRequiredPopupComponent* popup = pricePopup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->price()->isShort());
    EXPECT_EQ(popup->price()->shortfall(), 8);
    ASSERT_TRUE(popup->price()->minimumPurchaseDTO());
    EXPECT_EQ(popup->price()->minimumPurchaseDTO()->id, QStringLiteral("tav_10"));
    driver.tap(QStringLiteral("confirmButton"));
    // Disabled from the press until the chain ends, so a second press cannot start another
    // purchase meanwhile.
    EXPECT_FALSE(popup->isEnabled());
    ASSERT_EQ(billing->asked, QStringList{QStringLiteral("tav_10")});
    billing->answers[0](Json{{"result", {{"consumed", true}}}});
    driver.advance(100);
    ASSERT_EQ(heard(ServiceEvent::GET_THIRDPARTY_CURRENCY_BALANCE).size(), 2u) << "the balance is read again";
    // The old 32.5 plus the 10 just bought, which now covers the price of 40.
    answerBalance(42.5);
    EXPECT_EQ(heard(ServiceEvent::PURCHASE_WITH_THIRDPARTY_CURRENCY).size(), 1u) << "paid without another press";

    // A refusal for want of currency reads the balance once more and pays again; a second one in
    // a row is a failure, and the popup becomes usable again rather than asking without end.
    heard(ServiceEvent::PURCHASE_WITH_THIRDPARTY_CURRENCY)[0].fail(PartnerPrice::NOT_ENOUGH_CURRENCY);
    // Answers the third balance request, the one the refusal caused. The count of 3 checked below
    // shows that the second refusal did not ask for a fourth.
    answerBalance(42.5);
    ASSERT_EQ(heard(ServiceEvent::PURCHASE_WITH_THIRDPARTY_CURRENCY).size(), 2u);
    heard(ServiceEvent::PURCHASE_WITH_THIRDPARTY_CURRENCY)[1].fail(PartnerPrice::NOT_ENOUGH_CURRENCY);
    driver.advance(100);
    EXPECT_EQ(heard(ServiceEvent::GET_THIRDPARTY_CURRENCY_BALANCE).size(), 3u);
    EXPECT_TRUE(popup->isEnabled()) << "a failed payment leaves the popup usable";
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// 40 - 3 leaves 37 missing and the largest package holds 10. Packages are not added together, so
// there is no offer.
TEST_F(PartnerCurrencyFlow, WithNoPackageThatCoversTheShortfallNothingIsBought) {
    profile->setIsTavloUser(true);
    setPartnerPackages({5, 10});
    buy(StoreEvent::PURCHASE_COINS, QStringLiteral("coins_1"));
    answerBalance(3);
    ExternalCurrencyRequiredPopupComponent* popup = pricePopup();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->price()->hasOffer());
    EXPECT_FALSE(popup->price()->canConfirm());
    // Called directly instead of through the button, so that confirm itself is shown to do nothing
    // when there is no offer.
    popup->confirm();
    driver.advance(100);
    EXPECT_TRUE(billing->asked.isEmpty());
    EXPECT_TRUE(heard(ServiceEvent::PURCHASE_WITH_THIRDPARTY_CURRENCY).empty());
    EXPECT_TRUE(popup->isEnabled());
}

// The player is not marked as a partner player, so the purchase stops at the upgrade prompt and no
// balance is asked for. It is held there through three failures and goes on after the upgrade
// succeeds.
TEST_F(PartnerCurrencyFlow, AGuestUpgradesFirstAndTheFailuresSayWhy) {
    buy(StoreEvent::PURCHASE_COINS, QStringLiteral("coins_1"));
    auto* prompt = shown<UserUpgradeRequiredPopupComponent>("upgradeRequired");
    ASSERT_TRUE(prompt);
    // Each of its texts follows a change of language while it shows.
    driver.checkEveryLanguage(QStringLiteral("the upgrade prompt"));
    // The first two codes have texts of their own; -7 gets the general one, followed by the
    // description that Held::fail sends.
    const struct {
        qint32 code;
        QString text;
    } failures[] = {
        {-102, QStringLiteral("This Tavlo account already exists. Log in with it to pay.")},
        {0, QStringLiteral("The account was not created.")},
        {-7, QStringLiteral("An unexpected error occurred:no luck")},
    };
    for (const auto& failure : failures) {
        // Each round presses the button the previous failure left enabled, so the loop also shows
        // that trying again sends a new request.
        driver.tap(QStringLiteral("proceedButton"));
        ASSERT_FALSE(heard(ServiceEvent::TAVLO_GUEST_UPGRADE_FLOW).empty());
        EXPECT_FALSE(prompt->prompt()->proceedEnabled());
        heard(ServiceEvent::TAVLO_GUEST_UPGRADE_FLOW).back().fail(failure.code);
        driver.advance(100);
        EXPECT_EQ(prompt->prompt()->promptText(), failure.text);
        EXPECT_EQ(prompt->prompt()->proceedLabel(), QStringLiteral("Try again"));
        EXPECT_TRUE(prompt->prompt()->proceedEnabled());
        driver.checkEveryLanguage(QStringLiteral("the upgrade's failure ") + QString::number(failure.code));
        // Read again after the round of languages, to show that the failure's own text came back
        // and not the prompt's opening one.
        EXPECT_EQ(prompt->prompt()->promptText(), failure.text);
    }
    // The unexpected failure is said in the player's language, the server's message after it.
    driver.useLocale(QStringLiteral("fr_FR"));
    EXPECT_EQ(prompt->prompt()->promptText(), QStringLiteral("Une erreur inattendue s’est produite\u00a0: no luck"));
    // Back to English, because the labels checked below are compared in English.
    driver.useLocale(QStringLiteral("en_US"));
    // The fourth attempt is the one that succeeds. Success alone does not go on to pay: the button
    // turns to "Continue", and the balance is first asked for after that second press.
    driver.tap(QStringLiteral("proceedButton"));
    heard(ServiceEvent::TAVLO_GUEST_UPGRADE_FLOW).back().answer();
    driver.advance(100);
    EXPECT_EQ(prompt->prompt()->proceedLabel(), QStringLiteral("Continue"));
    driver.checkEveryLanguage(QStringLiteral("the upgrade's success"));
    EXPECT_TRUE(heard(ServiceEvent::GET_THIRDPARTY_CURRENCY_BALANCE).empty());
    driver.tap(QStringLiteral("proceedButton"));
    driver.advance(500);
    EXPECT_FALSE(shown<UserUpgradeRequiredPopupComponent>("upgradeRequired"));
    // The purchase asked for at the start is taken up again by itself; the test never calls buy a
    // second time.
    ASSERT_EQ(heard(ServiceEvent::GET_THIRDPARTY_CURRENCY_BALANCE).size(), 1u) << "the confirmed purchase starts";
    answerBalance(50);
    EXPECT_TRUE(pricePopup());
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// The price, the balance, what is missing and the package offered are grouped as the language in use
// groups numbers, and grouped again when the player changes it with the popup open.
TEST_F(PartnerCurrencyFlow, ThePricePopupGroupsItsFiguresAsTheLanguageInUse) {
    profile->setIsTavloUser(true);
    packages->setCoinPackages({package("coins_big", 2500)});
    setPartnerPackages({5000});
    buy(StoreEvent::PURCHASE_COINS, QStringLiteral("coins_big"));
    answerBalance(1250.5);
    ASSERT_TRUE(pricePopup());
    // Looks the label up afresh each time, and a missing one reads as an empty text, which fails
    // the comparison instead of crashing.
    const auto textOf = [this](const char* name) {
        QQuickItem* label = driver.find(QString::fromLatin1(name));
        return label ? label->property("text").toString() : QString();
    };
    // The last row repeats the first, so the figures must also change back, and the test ends in
    // the language it began with.
    const struct {
        const char *locale, *price, *balance, *shortfall, *offer;
    } cases[] = {
        {"en_US", "2,500", "1,250.50", "1,250", "5,000"},
        {"fr_FR", "2\u00a0500", "1\u00a0250,50", "1\u00a0250", "5\u00a0000"},
        {"es_ES", "2.500", "1.250,50", "1.250", "5.000"},
        {"en_US", "2,500", "1,250.50", "1,250", "5,000"},
    };
    for (const auto& each : cases) {
        driver.useLocale(QString::fromLatin1(each.locale));
        EXPECT_EQ(textOf("requiredCurrency"), QString::fromUtf8(each.price)) << each.locale;
        EXPECT_EQ(textOf("currentBalance"), QString::fromUtf8(each.balance)) << each.locale;
        // The shortfall, the offer and the button set their figure within a sentence or label, so
        // they are searched for it rather than compared whole.
        EXPECT_TRUE(textOf("shortfallLabel").contains(QString::fromUtf8(each.shortfall)))
            << each.locale << ": " << textOf("shortfallLabel").toStdString();
        EXPECT_TRUE(textOf("offerLabel").contains(QString::fromUtf8(each.offer)))
            << each.locale << ": " << textOf("offerLabel").toStdString();
        QQuickItem* confirm = driver.find(QStringLiteral("confirmButton"));
        ASSERT_NE(confirm, nullptr);
        EXPECT_TRUE(confirm->property("label").toString().contains(QString::fromUtf8(each.offer)))
            << each.locale << ": " << confirm->property("label").toString().toStdString();
    }
    EXPECT_TRUE(driver.problems().isEmpty()) << driver.problems().join('\n').toStdString();
}

// The price of 30 shows that the promotion was looked up among the promo packages; the coin
// package would give 40.
TEST_F(PartnerCurrencyFlow, APromotionWithNoHostGetsItsOwnPopup) {
    profile->setIsTavloUser(true);
    buy(StoreEvent::PURCHASE_PROMO, QStringLiteral("promo_1"));
    answerBalance(100);
    ASSERT_TRUE(pricePopup());
    EXPECT_EQ(pricePopup()->price()->requiredCurrency(), 30);
}

// The same payment as in the other flows, but shown inside the popup that asked for it. The host
// travels on the RE_BUY_SPIN event and comes back as the content's owner.
TEST_F(PartnerCurrencyFlow, TheRebuyPaysInsideThePrizePopupAndGrantsTheSpin) {
    profile->setIsTavloUser(true);
    auto dpg = driver.app().context().injector().get<IDPGModel>();
    // None of the three kinds of game is allowed, so the next spin has to be bought. The entry
    // package has both a dollar price and a partner price of 4, and the button must show the
    // partner's.
    const Json game{
        {"prizes", Json::array({{{"id", "201"}, {"name", "Prize"}, {"items", {{"coins", 100}}}}})},
        {"day", 2},
        {"freeGameAllowed", false},
        {"subscriptionGameAllowed", false},
        {"paidGameAllowed", false},
        {"paidEntryPackage", {{"id", "dpg-paid-spin"}, {"usdPrice", "0.99"}, {"priceInExternalCurrency", 4}}},
        {"nextGame", {{"in", 3600}}}};
    // The game goes in before the popup is asked for, so that the popup opens with a rebuy to
    // offer.
    bus().dispatch(std::make_shared<ServiceResultEvent>(ServiceResultEvent::DPG_GAME_LOADED, game));
    bus().dispatchNew<DPGEvent>(DPGEvent::DISPLAY_POPUP);
    driver.advance(1000);
    auto* host = shown<DPGPopupComponent>("spinner");
    ASSERT_TRUE(host);
    EXPECT_TRUE(host->contextButtonText().contains(QStringLiteral("TC\u00a04")))
        << "the rebuy is priced in the partner currency: " << host->contextButtonText().toStdString();
    bus().dispatch(std::make_shared<DPGEvent>(DPGEvent::RE_BUY_SPIN, host));
    driver.advance(200);
    // The game already counts as purchasing while the balance is still awaited, before the player
    // has confirmed anything.
    EXPECT_EQ(dpg->state(), DPGStates::PURCHASING);
    answerBalance(10);
    auto* content = shown<ExternalCurrencyRequiredPopupContent>("priceRows");
    ASSERT_TRUE(content);
    EXPECT_EQ(content->popupOwner.data(), host);
    EXPECT_TRUE(driver.find(QStringLiteral("standardDisplayCover")));
    driver.tap(QStringLiteral("confirmButton"));
    ASSERT_EQ(heard(ServiceEvent::PURCHASE_WITH_THIRDPARTY_CURRENCY).size(), 1u);
    // The id in the answer is that of the paid entry package above; with it the game goes from
    // purchasing to spinning without another press.
    heard(ServiceEvent::PURCHASE_WITH_THIRDPARTY_CURRENCY)[0].answer(
        Json{{"result", {{"purchased", {{"id", "dpg-paid-spin"}}}}}});
    driver.advance(500);
    EXPECT_EQ(dpg->state(), DPGStates::SPINNING) << "the paid spin is granted and starts";
    EXPECT_FALSE(shown<ExternalCurrencyRequiredPopupContent>("priceRows"));
}

TEST_F(PartnerCurrencyFlow, PartnerPackagesComeInTheOrderReceivedAndAnEmptyAnswerKeepsThem) {
    // Goes through the service's result event rather than the harness's setter, so the handling of
    // the answer is what gets tested.
    auto load = [this](Json records) {
        bus().dispatch(
            std::make_shared<ServiceResultEvent>(ServiceResultEvent::THIRD_PARTY_CURRENCY_PACKAGES_LOADED, records));
    };
    // The five differ in amount, and p0 with its 0 is kept like the others. The three have no
    // items and come as c, a, b, so any sorting by id would show.
    Json five = Json::array(), three = Json::array();
    for (int i = 0; i < 5; ++i) five.push_back({{"id", "p" + std::to_string(i)}, {"items", {{"externalCurrency", i}}}});
    for (const char* id : {"c", "a", "b"}) three.push_back({{"id", id}});
    load(five);
    EXPECT_EQ(currency->currencyPackages().size(), 5u);
    load(three);
    ASSERT_EQ(currency->currencyPackages().size(), 3u);
    EXPECT_EQ(currency->currencyPackages()[0]->id, QStringLiteral("c"));
    // An empty list is not taken as "no packages": the three from the answer before it stay.
    load(Json::array());
    EXPECT_EQ(currency->currencyPackages().size(), 3u);
    EXPECT_EQ(currency->currencyName(), QStringLiteral("Tavlo Coins"));
    EXPECT_EQ(currency->thirdPartyCurrencyPackageID(), QStringLiteral("tavlo-coins"));
}

// The price popup of a partner player who is short: the price, the balance, what is missing and
// the package that covers it.
TEST_P(ShotsPartnerPrice, PartnerPrice) {
    PartnerHarness partner(GetParam());
    partner.start();
    partner.profile->setIsTavloUser(true);
    partner.buy(StoreEvent::PURCHASE_COINS, QStringLiteral("coins_1"));
    partner.answerBalance(27.5);
    ASSERT_TRUE(partner.pricePopup());
    partner.driver.advance(1000);
    partner.driver.shotInLanguages(QStringLiteral("partner-price"));
    EXPECT_TRUE(partner.driver.problems().isEmpty()) << partner.driver.problems().join('\n').toStdString();
}

// The names become part of the test names and must differ; a third form factor would also be
// called tablet here and clash, so it needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Shots, ShotsPartnerPrice, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });
