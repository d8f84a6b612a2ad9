#pragma once
// The support message of the device builds: the device's and the build's facts join the details.

#include "net/commands/SendSupportEmailServiceCommand.h"

namespace caldmere {

class SendMobileSupportEmailServiceCommand : public SendSupportEmailServiceCommand {
public:
    static inline const QString PUBLISH_VERSION_LABEL = QStringLiteral("publishVersion");
    static inline const QString BUILD_REFERENCE_LABEL = QStringLiteral("buildReference");
    static inline const QString RUNTIME_VERSION_LABEL = QStringLiteral("runtimeVersion");

protected:
    Details details() const override;
};

}  // namespace caldmere
