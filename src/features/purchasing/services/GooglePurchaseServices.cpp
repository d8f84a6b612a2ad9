/*
 * Fills in what sets the single purchase services apart from their common base: the refusal of
 * free coins, the promo lookups by tag, and the package behind the daily prize game's paid entry.
 */
#include "features/purchasing/services/GooglePurchaseServices.h"

#include "core/contracts/IDPGModel.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/DailyPrizeDTO.h"
#include "features/purchasing/models/PackageDTOUtil.h"

namespace caldmere {

void GoogleCoinPurchaseService::earnFreeCoins(ResultHandler handler) {
    handler(
        Json{{"error",
              {{"code", -1},
               {"error_message", "Google IAP Purchasing error, earnFreeCoins is not currently valid on this platform"},
               {"message", "earnFreeCoins is not currently valid on this platform"}}}});
}

bool GooglePromoPurchaseService::offersPromo(const QString& tag) const {
    // The package list is held in a local because the lookup takes a pointer to it.
    const auto promos = packages();
    return CurrencyPackageDTOUtil::containsPackageDTOwithTag(tag, &promos);
}

std::shared_ptr<CurrencyPackageDTO> GooglePromoPurchaseService::getPromoDTO(const QString& tag) const {
    const auto promos = packages();
    return CurrencyPackageDTOUtil::getPackageDTOwithTag(tag, &promos);
}

bool GooglePromoPurchaseService::packageContainsPowerups(const QString& productId) const {
    // A product id without a package counts as one without power-ups.
    const auto package = getDTO(productId);
    return package && package->powerUps() > 0;
}

std::shared_ptr<CurrencyPackageDTO> GoogleDPGPurchaseService::getDTO(const QString&) const {
    // Without the optional model, or while it has no paid entry, there is no package to sell.
    if (!dpgModel || !dpgModel->paidEntryPackage()) return nullptr;
    const auto entry = dpgModel->paidEntryPackage();
    auto package = std::make_shared<CurrencyPackageDTO>();
    package->id = entry->id;
    package->usdPrice = entry->usdPrice;
    package->items = Json::object();
    return package;
}

}  // namespace caldmere
