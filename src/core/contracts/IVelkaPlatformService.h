#pragma once
// The web platform's REST transport. It sends nothing while the launch parameter
// `velkaServerUrl` is empty, as on the device.

#include "core/contracts/IBingoService.h"

namespace caldmere {

class IVelkaPlatformService : public virtual IBingoService {};

}  // namespace caldmere
