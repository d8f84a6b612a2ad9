/*
 * Turns a billboard's action item into a single store event. For a purchase, the price text picks
 * one of two routes, and each searches its package lists in a fixed order, sending for the first
 * match and returning at once. Reaching the end of the method therefore means that nothing was
 * sent. The handlers given to the store only log the outcome, so nothing here waits for it.
 */
#include "features/promotions/commands/BillboardProductCommands.h"

#include "core/contracts/ServiceHandlers.h"
#include "core/events/StoreEvent.h"
#include "core/records/BillboardActionItemDTO.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/StorePackageDTO.h"
#include "core/util/LogUtil.h"
#include "features/purchasing/models/PackageDTOUtil.h"

namespace caldmere {

namespace {
std::shared_ptr<BillboardActionItemDTO> itemOf(const std::shared_ptr<BillboardEvent>& event) {
    // The payload must hold exactly this shared pointer type, since any_cast does not convert; a
    // missing event or another payload gives null and the callers stop there.
    if (!event) return nullptr;
    if (const auto* item = std::any_cast<std::shared_ptr<BillboardActionItemDTO>>(&event->data())) return *item;
    return nullptr;
}
// A price of 0, none, or a text that is no number marks a coin-priced package.
bool pricedInMoney(const QString& usdPrice) {
    bool ok = false;
    const double price = usdPrice.trimmed().toDouble(&ok);
    return ok && price > 0;
}
}  // namespace

void BillboardPurchaseProductCommand::send(const QString& type, qint32 amount, const QString& packageId,
                                           std::any data) {
    auto request = std::make_shared<StoreEvent>(
        type, amount, packageId,
        [](const Json& result) { LogUtil::info(QStringLiteral("billboard purchase result"), {toLogValue(result)}); },
        [](const ServiceFault& fault) {
            LogUtil::info(QStringLiteral("billboard purchase failed"), {fault.text});
            return QString();
        },
        SOURCE);
    if (data.has_value()) request->setData(std::move(data));
    dispatch(request);
}

void BillboardPurchaseProductCommand::execute() {
    AbstractCommand::execute();
    const auto item = itemOf(event.shared());
    if (!item) return;
    if (pricedInMoney(item->usdPrice)) {
        const QString& id = item->externalId;
        // The lists are held in locals because the lookups take a pointer to them.
        const auto promos = packageModel->promoPackages();
        const auto tokens = packageModel->tokenPackages();
        const auto coins = packageModel->coinPackages();
        const auto boosts = packageModel->boostPackages();
        // Order decides when an id appears in more than one list: the promo wins over tokens,
        // coins and boosts. Promos and boosts are ordered as 1 piece, while tokens and coins send
        // the package's own amount, so a package of 500 tokens asks for 500.
        if (auto package = CurrencyPackageDTOUtil::getDTOforProductID(id, &promos))
            return send(StoreEvent::PURCHASE_PROMO, 1, package->id, package);
        if (auto package = CurrencyPackageDTOUtil::getDTOforProductID(id, &tokens))
            return send(StoreEvent::PURCHASE_TOKENS, package->tokens(), package->id, package);
        if (auto package = CurrencyPackageDTOUtil::getDTOforProductID(id, &coins))
            return send(StoreEvent::PURCHASE_COINS, package->coins(), package->id, package);
        if (auto package = CurrencyPackageDTOUtil::getDTOforProductID(id, &boosts))
            return send(StoreEvent::PURCHASE_BOOSTS, 1, package->id, package);
    } else {
        const QString& id = item->value;
        const qint32 coins = profileModel->coin();
        const auto keys = packageModel->keyPackages();
        const auto powerUps = packageModel->powerupPackages();
        if (auto package = StorePackageDTOUtil::getDTOforProductID(id, &keys)) {
            // A price equal to the balance still buys: with 100 coins a price of 100 goes through,
            // and 101 becomes NOT_ENOUGH_COINS. That event carries the full price, 101, not the 1
            // coin missing, and the category's name as its data.
            if (package->coinsPrice > coins)
                return send(StoreEvent::NOT_ENOUGH_COINS, package->coinsPrice, QString(), QStringLiteral("Keys"));
            return send(StoreEvent::PURCHASE_KEYS, package->keys(), package->id);
        }
        if (auto package = StorePackageDTOUtil::getDTOforProductID(id, &powerUps)) {
            if (package->coinsPrice > coins)
                return send(StoreEvent::NOT_ENOUGH_COINS, package->coinsPrice, QString(), QStringLiteral("Power-Ups"));
            return send(StoreEvent::PURCHASE_POWERUPS, package->powerUps(), package->id);
        }
    }
    // The routes do not fall into each other: a money-priced item missing from the four money
    // lists is never tried as keys or power-ups.
    log(QStringLiteral("no package for the billboard's item"), item->externalId, item->value);
}

void BillboardGiveawayProductCommand::execute() {
    AbstractCommand::execute();
    const auto item = itemOf(event.shared());
    // The product comes with the item itself, so no package list, price or balance is consulted
    // here.
    if (!item || !item->product) return;
    dispatch(std::make_shared<StoreEvent>(
        StoreEvent::GIVEAWAY_PRODUCT, 1, item->product->id,
        [](const Json& result) { LogUtil::info(QStringLiteral("billboard giveaway result"), {toLogValue(result)}); },
        [](const ServiceFault& fault) {
            LogUtil::info(QStringLiteral("billboard giveaway failed"), {fault.text});
            return QString();
        },
        SOURCE));
}

}  // namespace caldmere
