// "StoreService" and "PaymentService": the store's catalogue, one package group per call, in the
// order the client addresses the packages by (the partner currency's own packages are the money
// group "tavlo-coins"); and the purchases paid with the coins a player holds
// (keys, power-ups) and the token-to-coin conversion, each answered with the player's new record.
// A purchase the balance does not cover is refused in `error` and changes nothing.

#include "devserver/lib/CallContext.h"
#include "devserver/lib/Collections.h"
#include "devserver/lib/Players.h"
#include "devserver/lib/Reply.h"
#include "devserver/lib/services/Services.h"

namespace caldmere::devserver {

namespace {

const QString StoreServiceName = QStringLiteral("StoreService");
const QString Payment = QStringLiteral("PaymentService");

constexpr int NotEnoughMoney = -401;
constexpr int CoinsPerToken = 100;
constexpr int FirstPowerUp = 1010;
constexpr int PowerUpKinds = 9;

Json notSaved() { return reply::failure(code::Failed, QStringLiteral("The account could not be saved.")); }

// The coin-priced package of that number in one of the groups; the client sends the id as a number.
Json storePackage(const GameData& data, const std::vector<std::string>& groups, const Json& packageNumber) {
    if (!packageNumber.is_number_integer()) return nullptr;
    const std::string wanted = std::to_string(packageNumber.get<qint64>());
    for (const std::string& name : groups) {
        const auto group = data.storePackages.find(name);
        if (group == data.storePackages.end()) continue;
        for (const Json& package : *group)
            if (package.value("id", std::string()) == wanted) return package;
    }
    return nullptr;
}

Json withUser(CallContext& context) { return reply::ok(Json{{"user", userRecord(context, context.player())}}); }

// [user id, package id as a number]
Json buyKeys(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    const Json package = storePackage(context.data(), {"keys"}, context.parameter(1));
    if (package.is_null()) return reply::failure(code::InvalidParameter, QStringLiteral("No such key package."));
    Account& account = context.player();
    const int price = package.value("coinsPrice", 0);
    if (account.coins < price) return reply::refusal(NotEnoughMoney, QStringLiteral("Not enough coins."));
    account.coins -= price;
    account.keys += package["items"].value("keys", 0);
    if (!context.store().save(account)) return notSaved();
    return withUser(context);
}

// [user id, real city id as text, item index]: one souvenir of a city's collection for its coin price.
// An item already owned is not sold twice.
Json buyCollection(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    const qint64 realCityId = integerOf(context.parameter(1));
    const Json& indexParameter = context.parameter(2);
    const int index = indexParameter.is_number_integer() ? int(indexParameter.get<qint64>()) : 0;
    if (index < 1 || index > collections::ItemsPerCity)
        return reply::failure(code::InvalidParameter, QStringLiteral("No such collection item."));
    Account& account = context.player();
    const Json cities = collections::citiesFor(context.server(), context.data(), {});
    const bool known = std::any_of(cities.begin(), cities.end(), [realCityId](const Json& city) {
        return integerOf(city.value("realCityId", Json(0))) == realCityId;
    });
    if (realCityId <= 0 || !known) return reply::failure(code::InvalidParameter, QStringLiteral("No such city."));
    const qint64 item = collections::realItemId(realCityId, index);
    if (context.store().collectionItems(account.id).count(item) > 0)
        return reply::failure(code::InvalidParameter, QStringLiteral("The item is owned already."));
    const int price = collections::priceOf(index);
    if (account.coins < price) return reply::refusal(NotEnoughMoney, QStringLiteral("Not enough coins."));
    account.coins -= price;
    if (!context.store().addCollectionItem(account.id, item) || !context.store().save(account)) return notSaved();
    return withUser(context);
}

// [user id, package id as a number]: the power-ups go round the kinds, one each in turn.
Json buyPowerUps(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    const Json package = storePackage(context.data(), {"power-up", "power-up-packages-caldmere"}, context.parameter(1));
    if (package.is_null()) return reply::failure(code::InvalidParameter, QStringLiteral("No such power-up package."));
    Account& account = context.player();
    const int price = package.value("coinsPrice", 0);
    if (account.coins < price) return reply::refusal(NotEnoughMoney, QStringLiteral("Not enough coins."));
    account.coins -= price;
    const int count = package["items"].value("powerUps", 0);
    for (int i = 0; i < count; ++i) {
        const std::string kind = std::to_string(FirstPowerUp + i % PowerUpKinds);
        const Json held = account.powerUps.value(kind, Json(0));
        account.powerUps[kind] = (held.is_number_integer() ? held.get<int>() : 0) + 1;
    }
    if (!context.store().save(account)) return notSaved();
    return withUser(context);
}

// [user id, token amount]: 100 coins for each token.
Json convertTokenToCoin(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    const Json& amount = context.parameter(1);
    if (!amount.is_number_integer() || amount.get<qint64>() < 1 || amount.get<qint64>() > 1000000)
        return reply::failure(code::InvalidParameter, QStringLiteral("A conversion is of 1 token or more."));
    Account& account = context.player();
    const int tokens = int(amount.get<qint64>());
    if (account.tokens < tokens) return reply::refusal(NotEnoughMoney, QStringLiteral("Not enough tokens."));
    account.tokens -= tokens;
    account.coins += tokens * CoinsPerToken;
    if (!context.store().save(account)) return notSaved();
    return withUser(context);
}

Json group(const Json& groups, const Json& groupId) {
    if (!groupId.is_string()) return reply::failure(code::InvalidParameter, QStringLiteral("No package group."));
    const auto found = groups.find(groupId.get<std::string>());
    if (found == groups.end()) return reply::failure(code::InvalidParameter, QStringLiteral("No such package group."));
    return reply::ok(*found);
}

// [group id, user id]: the coin-priced group. An edition that prices in a partner currency asks
// this service for the coin, token and promotion groups as well: those come from the money groups,
// whose records carry their partner price.
Json getStorePackages(CallContext& context) {
    if (!context.isOwnId(context.parameter(1))) return CallContext::notYours();
    const Json& groupId = context.parameter(0);
    const Json& money = context.data().paymentPackages;
    if (groupId.is_string() && !context.data().storePackages.contains(groupId.get<std::string>()) &&
        money.contains(groupId.get<std::string>()))
        return group(money, groupId);
    return group(context.data().storePackages, groupId);
}

// [group id, user id]: the money-priced group.
Json getPaymentPackages(CallContext& context) {
    if (!context.isOwnId(context.parameter(1))) return CallContext::notYours();
    return group(context.data().paymentPackages, context.parameter(0));
}

// [user id]
Json getBoostPackages(CallContext& context) {
    if (!context.isOwnId(context.parameter(0))) return CallContext::notYours();
    return reply::ok(context.data().boostPackages);
}

}  // namespace

void addStoreService(HandlerTable& table) {
    table.add(StoreServiceName, QStringLiteral("getPackages"), getStorePackages);
    table.add(StoreServiceName, QStringLiteral("buyKeys"), buyKeys);
    table.add(StoreServiceName, QStringLiteral("buyPowerUps"), buyPowerUps);
    table.add(StoreServiceName, QStringLiteral("convertTokenToCoin"), convertTokenToCoin);
    table.add(StoreServiceName, QStringLiteral("buyCollection"), buyCollection);
    table.add(Payment, QStringLiteral("getPackages"), getPaymentPackages);
    table.add(Payment, QStringLiteral("getBoostPackages"), getBoostPackages);
}

}  // namespace caldmere::devserver
