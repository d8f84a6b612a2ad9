#include "features/startup/Wiring.h"

namespace caldmere::startup {}  // namespace caldmere::startup
