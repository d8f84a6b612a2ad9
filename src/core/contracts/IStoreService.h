/*
 * Declares the store's requests as calls that return no value: each takes a request id and a pair
 * of handlers, one for the result and one for a fault.
 */
#pragma once
// Purchases paid with in-game currency, and the store's package groups.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class IStoreService {
public:
    virtual ~IStoreService() = default;

    // The user id comes before the package id, and both are plain texts, so swapped arguments
    // still compile; getPackages takes its group id ahead of the user id.
    virtual void buyPackage(RequestId requestId, const QString& userId, const QString& packageId,
                            ResultHandler onResult, FaultHandler onFault) = 0;
    virtual void buyPowerUps(RequestId requestId, const QString& userId, const QString& packageId,
                             ResultHandler onResult, FaultHandler onFault) = 0;
    virtual void buyKeys(RequestId requestId, const QString& userId, const QString& packageId, ResultHandler onResult,
                         FaultHandler onFault) = 0;
    // The amount is in tokens; neither a coin amount nor a rate is passed.
    virtual void convertTokenToCoin(RequestId requestId, const QString& userId, qint32 tokenAmount,
                                    ResultHandler onResult, FaultHandler onFault) = 0;
    // Unlike the text package ids, the item id is a number.
    virtual void buyCollection(RequestId requestId, const QString& userId, const QString& gameId, qint32 itemId,
                               ResultHandler onResult, FaultHandler onFault) = 0;
    // The packages of one group.
    virtual void getPackages(RequestId requestId, const QString& packageGroupId, const QString& userId,
                             ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
