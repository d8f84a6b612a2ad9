/*
 * Builds the detail list in three parts, with the device and build rows set between the two blocks
 * inherited from the base class. The base calls this override when it composes the message body,
 * and prints the rows in list order.
 */
#include "net/commands/SendMobileSupportEmailServiceCommand.h"

#include "assets/FormFactorInfo.h"
#include "assets/PlatformInfo.h"
#include "core/util/BuildInfo.h"
#include "core/util/Model.h"

namespace caldmere {

SendSupportEmailServiceCommand::Details SendMobileSupportEmailServiceCommand::details() const {
    // Each heading's hyphen count is its label's length plus two: 20 characters take 22, and 19
    // take 21.
    const Details device{
        heading(QStringLiteral("device specific info"), 22),
        {QStringLiteral("deviceId"), Model::deviceId()},
        {QStringLiteral("formFactor"), FormFactorInfo().formFactor()},
        {QStringLiteral("deviceManufacturer"), GeneralAndroidInfo::MANUFACTURER()},
        {QStringLiteral("deviceBrand"), GeneralAndroidInfo::BRAND()},
        {QStringLiteral("deviceModel"), GeneralAndroidInfo::MODEL()},
        {QStringLiteral("deviceProduct"), GeneralAndroidInfo::PRODUCT()},
        {QStringLiteral("androidSDK"), GeneralAndroidInfo::SDK_INT()},
        {QStringLiteral("androidRelease"), GeneralAndroidInfo::RELEASE()},
        heading(QStringLiteral("build specific info"), 21),
        {PUBLISH_VERSION_LABEL, BuildInfo::versionNumber()},
        {BUILD_REFERENCE_LABEL, BuildInfo::buildReference()},
        {RUNTIME_VERSION_LABEL, BuildInfo::runtimeVersion()},
    };
    return commonDetails() + device + diagnosticDetails();
}

}  // namespace caldmere
