/*
 * Passes the keep-awake choice to the device's extension first, then records it and answers the
 * recorded state.
 */
#include "features/startup/util/WakeLockStatus.h"

#include "platform/extensions/WakeLock.h"

namespace caldmere {

bool WakeLockStatus::enableWakeLock() {
    wakeLock->setKeepAwake(true);
    return isWakeLocked_ = true;
}

bool WakeLockStatus::disableWakeLock() {
    wakeLock->setKeepAwake(false);
    return isWakeLocked_ = false;
}

}  // namespace caldmere
