#pragma once
// The service configuration: the transports, the game's remote services and the purchase services.
// Which rows are written is decided once, here: the remote services only while the configuration
// model asks for real services, the tournament service only with tournaments, and either the
// store's purchase services or the partner currency's one. It is made after the models, since
// making it makes the profile model.

#include "app/config/AbstractConfig.h"
#include "app/config/WiringConditions.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IProfileModel.h"

namespace caldmere {

class ServiceConfig : public AbstractConfig {
public:
    void configure() override;

private:
    // The platform transports, the broadcast server, the remote log and the social graph.
    void mapPlatformServices();
    // The game's remote services and the currency model.
    void mapRemoteServices();
    void mapFacebookService();
    // The store's purchase services; the boost one only where boosts are sold.
    void mapStorePurchaseServices();
    void mapPartnerCurrencyPurchaseService();
    // The purchase monitor and the receipt validation.
    void mapPurchaseMonitoring();

    Inject<IConfigurationModel> configurationModel;
    // Never read: asking for it makes the profile model, with the models it holds, at this point.
    Inject<IProfileModel> profileModel;
    WiringConditions when_;
};

}  // namespace caldmere
