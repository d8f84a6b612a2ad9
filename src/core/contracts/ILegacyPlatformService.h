#pragma once
// The game server's transport as its own subclasses see it: the call contract and the session header.

#include "core/contracts/IBingoService.h"

namespace caldmere {

class LegacyServiceCall;

class ILegacyPlatformService : public virtual IBingoService {
public:
    // Adds the "sessionId" header when the session model holds a session with a non-empty id.
    virtual void addSessionId(LegacyServiceCall& call) = 0;
};

}  // namespace caldmere
