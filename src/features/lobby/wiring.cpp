#include "features/lobby/Wiring.h"

namespace caldmere::lobby {}  // namespace caldmere::lobby
