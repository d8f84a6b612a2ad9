#pragma once
// Whether the device is kept awake (the slot machine's auto-spin) or idles as usual. One per
// application.

#include "framework/Injector.h"

namespace caldmere {

class WakeLock;

class WakeLockStatus {
public:
    // Keep-awake; answers true.
    bool enableWakeLock();
    // Normal idling; answers false.
    bool disableWakeLock();
    bool isWakeLocked() const { return isWakeLocked_; }

private:
    Inject<WakeLock> wakeLock;
    bool isWakeLocked_ = false;
};

}  // namespace caldmere
