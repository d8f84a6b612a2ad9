#include "features/purchasing/Wiring.h"

#include "core/events/ServiceResultEvent.h"
#include "features/purchasing/commands/ProcessPackagesResultCommands.h"
#include "features/purchasing/models/CurrencyModel.h"
#include "features/purchasing/models/PackageModel.h"
#include "framework/CommandMap.h"

namespace caldmere::purchasing {

void mapPackageModel(Injector& injector) {
    injector.mapSingleton<IPackageModel, PackageModel>();
    // Written before the first request names a group.
    const auto packages = injector.get<IPackageModel>();
    packages->setTokenGroupPackageID(QStringLiteral("android"));
    packages->setCoinGroupPackageID(QStringLiteral("android-coins"));
    packages->setPromoGroupPackageID(QStringLiteral("android-promo"));
    packages->setPowerupGroupPackageID(QStringLiteral("power-up"));
    packages->setKeyGroupPackageID(QStringLiteral("keys"));
}

void mapCurrencyModel(Injector& injector) { injector.mapSingleton<ICurrencyModel, CurrencyModel>(); }

void mapPackageResults(CommandMap& commandMap) {
    commandMap.map<ProcessGetKeysPackagesResultCommand>(ServiceResultEvent::KEYS_PACKAGES_LOADED);
    commandMap.map<ProcessGetPowerUpPackagesResultCommand>(ServiceResultEvent::POWER_UPS_PACKAGES_LOADED);
    commandMap.map<ProcessGetOrvinPowerUpPackagesResultCommand>(ServiceResultEvent::BINGO_POWER_UPS_PACKAGES_LOADED);
    commandMap.map<ProcessGetCoinPackagesResultCommand>(ServiceResultEvent::COIN_PACKAGES_LOADED);
    commandMap.map<ProcessGetTokenPackagesResultCommand>(ServiceResultEvent::TOKEN_PACKAGES_LOADED);
    commandMap.map<ProcessGetPromoPackagesResultCommand>(ServiceResultEvent::PROMO_PACKAGES_LOADED);
    commandMap.map<ProcessGetBoostPackagesResultCommand>(ServiceResultEvent::BOOST_PACKAGES_LOADED);
}

}  // namespace caldmere::purchasing
