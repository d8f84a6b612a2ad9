/*
 * Copies the networks' keys from the settings into static fields and decides whether the device
 * can run Supersonic. The managers read the keys in init, so useAdvertSettings has to run before
 * that.
 */
#include "features/adverts/interstitials/AdvertConstants.h"

#include "assets/PlatformInfo.h"
#include "core/util/LogUtil.h"
#include "platform/Settings.h"

#include <optional>

namespace caldmere {

void useAdvertSettings(const Settings& settings) {
    ApplovinConstants::SDK_KEY = settings.text(QStringLiteral("applovinSdkKey"));
    ChartboostConstants::APP_ID = settings.text(QStringLiteral("chartboostAppId"));
    ChartboostConstants::APP_KEY = settings.text(QStringLiteral("chartboostAppSignature"));
    VungleConstants::SDK_KEY = settings.text(QStringLiteral("vungleAppId"));
    SuperSonicConstants::APP_KEY = settings.text(QStringLiteral("supersonicAppKey"));
}

bool SuperSonicConstants::isValidPlatform() {
    static std::optional<bool> valid;
    if (!valid) {
        const QVariantMap details = PlatformInfo::device().details();
        bool known = false;
        const int level = details.value(QStringLiteral("SDK_INT")).toInt(&known);
        // A missing or non-numeric SDK_INT leaves known false and so counts as unsupported; 10
        // gives false and 11 gives true.
        valid = known && level >= 11;
        LogUtil::info(QStringLiteral("sdk level check verified that supersonic is ok:"), {*valid});
    }
    return *valid;
}

}  // namespace caldmere
