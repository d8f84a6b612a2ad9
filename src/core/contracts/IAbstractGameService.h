#pragma once
// The call that both room services share.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class IAbstractGameService {
public:
    virtual ~IAbstractGameService() = default;

    // Claims a bingo on one card; the daubs map each daubed number to the second it was daubed.
    virtual void callBingo(RequestId requestId, const QString& roundId, const QString& cardId, const Json& daubs,
                           const QString& userId, ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
