#pragma once
// The first configuration of the context: what the rest of the start-up relies on. It makes the
// configuration model at once, points it at the servers the deployment names, fixes the version
// and store code, asks the device for its id, and turns tracking on.

#include "app/config/AbstractConfig.h"
#include "core/contracts/IConfigurationModel.h"

namespace caldmere {

class DeviceFacts;
class DeviceId;
class Settings;

class BootstrapConfig : public AbstractConfig {
public:
    static inline const QString VERSION = QStringLiteral("2.13.0");
    static inline const QString BUILD_REFERENCE = QStringLiteral("revision_unknown");
    // The store word and the product word, sent with every server call.
    static inline const QString STORE_CODE = QStringLiteral("GOOGLE_CALDMERE");
    // The application's package id salts the device id.
    static inline const QString DEVICE_ID_SALT = QStringLiteral("net.quorvales.daub");

    BootstrapConfig();
    void configure() override;

private:
    // Once per process, when the class is first used: the build facts, before any configuration.
    void loadClass();

    Inject<Settings> settings;
    Inject<DeviceFacts> device;
    Inject<DeviceId> deviceId;
    // Held while configure() runs.
    std::shared_ptr<IConfigurationModel> configurationModel_;
};

}  // namespace caldmere
