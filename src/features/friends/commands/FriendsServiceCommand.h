#pragma once
// The base of this feature's server commands: a reply whose return code is not OK is a fault,
// handed to the requester's fault callback and the remote log, never taken for a result.

#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

// The fault that a reply's return code makes of it, or none for an OK reply.
std::optional<ServiceFault> returnCodeFault(const Json& reply, const QString& service, const QString& method);

class FriendsServiceCommand : public AbstractServiceCommand {
protected:
    // True when the reply was refused; its fault has then gone to the requester and the log.
    bool refused(const Json& reply, const QString& service, const QString& method);
};

}  // namespace caldmere
