#include "platform/extensions/AttributionExtension.h"

namespace caldmere {

void DesktopAttributionExtension::configure(const QVariantMap& settings) {
    settings_ = settings;
    ++configureCount_;
    if (!answers_ || !settings.value(RETRIEVE_ATTRIBUTION).toBool()) return;
    pending_ = clock_->after(delayMs_, [this] { deliver(); });
}

void DesktopAttributionExtension::deliver() {
    delivered_ = data_;
    // The listener may stop listening from inside its notice.
    if (auto listener = listener_) listener();
}

}  // namespace caldmere
