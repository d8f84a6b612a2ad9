#include "app/config/ServiceConfig.h"

#include "features/friends/Wiring.h"
#include "features/partner/Wiring.h"
#include "features/promotions/Wiring.h"
#include "features/purchasing/Wiring.h"
#include "features/slots/Wiring.h"
#include "net/Wiring.h"

namespace caldmere {

void ServiceConfig::configure() {
    AbstractConfig::configure();
    when_ = WiringConditions::current();
    mapPlatformServices();
    if (!configurationModel->mock_services()) mapRemoteServices();
    mapFacebookService();
    if (when_.storeMoney())
        mapStorePurchaseServices();
    else
        mapPartnerCurrencyPurchaseService();
    mapPurchaseMonitoring();
}

// Each step takes its rows from the wiring of the library or feature that holds the classes, one
// call per owner in the order of its first row; a row under a condition goes inside its `if`.

void ServiceConfig::mapPlatformServices() { net::mapPlatformServices(*injector); }

void ServiceConfig::mapRemoteServices() {
    promotions::mapBillboardService(*injector);
    purchasing::mapCurrencyModel(*injector);
    net::mapRemoteServices(*injector);
    purchasing::mapStoreService(*injector);
    promotions::mapRemoteServices(*injector);
    friends::mapRemoteServices(*injector);
    slots::mapRemoteServices(*injector);
    if (when_.tournaments) net::mapTournamentService(*injector);
}

void ServiceConfig::mapFacebookService() { friends::mapFacebookService(*injector); }

void ServiceConfig::mapStorePurchaseServices() {
    purchasing::mapStorePurchaseServices(*injector, when_.boostPurchaseService());
}

void ServiceConfig::mapPartnerCurrencyPurchaseService() { partner::mapPurchaseService(*injector); }

void ServiceConfig::mapPurchaseMonitoring() { purchasing::mapPurchaseMonitoring(*injector); }

}  // namespace caldmere
