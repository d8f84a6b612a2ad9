#pragma once
// Sends one Open Graph action to the Graph API as a form post carrying the player's access
// token; the answer, or the failure, comes back later through the callbacks.

#include "core/records/Json.h"

#include <QString>
#include <functional>

namespace caldmere {

class IOpenGraphService {
public:
    using Callback = std::function<void(const Json& answer)>;

    virtual ~IOpenGraphService() = default;

    virtual void sendMessage(const QString& url, const Json& parameters, Callback onResult, Callback onFault) = 0;
};

}  // namespace caldmere
