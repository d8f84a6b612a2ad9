/*
 * Declares the clients for two remote services, each joining the shared RPC base to the interface
 * that callers use. Replies and faults come back through the handlers given with each call.
 */
#pragma once
// The game server's "GiftService" and "FeedpostService".

#include "core/contracts/IGiftService.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

// Adds no fields of its own: what a call needs is passed in as arguments.
class GiftService : public AbstractRPCService, public IGiftService {
public:
    GiftService();

    void getRegisteredGifts(RequestId requestId, ResultHandler onResult, FaultHandler onFault) override;
    void sendGiftByFbId(RequestId requestId, const QString& giftId, const QStringList& recipients,
                        const QString& fbRequestId, const QString& userId, ResultHandler onResult,
                        FaultHandler onFault) override;
    void acceptGift(RequestId requestId, const QString& giftId, ResultHandler onResult, FaultHandler onFault) override;
    void acceptGiftAndThank(RequestId requestId, const QString& giftId, const QString& fbRequestId,
                            ResultHandler onResult, FaultHandler onFault) override;
    // Has the same signature as sendGiftByFbId(), so the compiler cannot tell a mix-up of the two.
    void sendGift(RequestId requestId, const QString& giftId, const QStringList& recipients, const QString& fbRequestId,
                  const QString& userId, ResultHandler onResult, FaultHandler onFault) override;
};

// Separate from GiftService because the base is built with one service name.
class FeedpostService : public AbstractRPCService, public IFeedpostService {
public:
    FeedpostService();

    void registerFeedpost(RequestId requestId, const QString& feedpostKey, const QString& userId,
                          ResultHandler onResult, FaultHandler onFault) override;
};

}  // namespace caldmere
