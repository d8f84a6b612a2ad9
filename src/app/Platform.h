#pragma once
// Everything the device gives the application, gathered so that a test can hand in fakes: the
// fake clock, an in-memory HTTP transport, a private data directory.

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Lifecycle.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "platform/extensions/Billing.h"
#include "platform/extensions/DeviceId.h"
#include "platform/extensions/Facebook.h"
#include "platform/extensions/WakeLock.h"

namespace caldmere {

struct Platform {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Random> random;
    std::shared_ptr<Http> http;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<Storage> storage;
    std::shared_ptr<Lifecycle> lifecycle;
    std::shared_ptr<DeviceId> deviceId;  // the device-id extension; made from the others when left empty
    std::shared_ptr<Facebook> facebook;  // the Facebook extension; the stand-in from the settings when left empty
    std::shared_ptr<Billing> billing;    // the store's billing; the desktop payment sheet when left empty
    std::shared_ptr<WakeLock> wakeLock;  // the idle mode; the stand-in when left empty
    DeviceFacts device;
    Settings settings;
};

}  // namespace caldmere
