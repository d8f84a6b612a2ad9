#include "app/config/BootstrapConfig.h"

#include "app/config/WiringConditions.h"
#include "core/config/BuildConstants.h"
#include "core/config/ServerConstants.h"
#include "core/config/TrackingEvents.h"
#include "core/models/ConfigurationModel.h"
#include "core/util/BuildInfo.h"
#include "core/util/Model.h"
#include "features/adverts/Wiring.h"
#include "features/partner/Wiring.h"
#include "features/purchasing/Wiring.h"
#include "features/tracking/Wiring.h"
#include "net/ConnectivityModel.h"
#include "platform/Device.h"
#include "platform/extensions/DeviceId.h"
#include "ui/buttons/UIButton.h"

namespace caldmere {

BootstrapConfig::BootstrapConfig() { loadClass(); }

void BootstrapConfig::loadClass() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    BuildInfo::init(VERSION, BUILD_REFERENCE);
    log(QStringLiteral("version"), BuildInfo::versionNumber(), BuildInfo::versionNumeric(), BuildInfo::buildReference(),
        BuildInfo::applicationID(), BuildInfo::runtimeVersion());
    log(QStringLiteral("device"), QVariant(device->details()));
}

void BootstrapConfig::configure() {
    AbstractConfig::configure();
    // The advert networks first: the rewarded videos' mediation gets the bus, then each network
    // joins with its priority.
    adverts::configureAdvertising(*injector);

    injector->mapSingleton<IConfigurationModel, ConfigurationModel>();
    configurationModel_ = injector->get<IConfigurationModel>();
    purchasing::mapPackageModel(*injector);

    const QString rpcServer = ServerConstants::rpcUrl(*settings);
    configurationModel_->setBingo_broadcast_server(ServerConstants::messagingUrl(*settings));
    configurationModel_->setBingo_rpc_server(rpcServer);
    purchasing::setPackageGroups(*injector);
    ConnectivityModel::TEST_URL = rpcServer;
    log(QStringLiteral("connectivity testing will use :") + rpcServer);

    BuildInfo::setVersionAndSKU(VERSION, STORE_CODE);
    log(BuildInfo::tollemarSku() + QStringLiteral(" - ") + BuildInfo::tollemarVersion());

    // The answer comes later, on the clock; until then the id stays unset and its readers wait.
    deviceId->requestDeviceId(DEVICE_ID_SALT, [](const QString& id) { Model::setDeviceId(id); });
    // The id itself never goes into a log.
    log(QStringLiteral("DEVICE ID:") + maskSecret(Model::deviceId()));

    const AppStore& store = AppStore::current();
    log(QStringLiteral("app store"), store.appStoreName, QStringLiteral("in-app purchasing"),
        store.InAppPurchasingName);

    TrackingEvents::enabled = true;
    UIButton::MOBILE = true;
    // The rating prompt's parameters and the analytics key.
    tracking::configureTracking(*injector);
    if (WiringConditions::current().partnerCurrency) partner::mapCurrencyModel(*injector);

    configurationModel_->dispatchModelUpdated();
    configurationModel_.reset();
}

}  // namespace caldmere
