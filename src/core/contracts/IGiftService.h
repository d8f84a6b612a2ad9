#pragma once
// The game server's gift service: the catalogue of gifts, the gifts sent through Facebook's
// request dialogs, and accepting a received gift with or without a thank-you gift.

#include "core/contracts/ServiceHandlers.h"

#include <QStringList>

namespace caldmere {

class IGiftService {
public:
    virtual ~IGiftService() = default;

    virtual void getRegisteredGifts(RequestId requestId, ResultHandler onResult, FaultHandler onFault) = 0;
    // The recipients as the dialog reported them.
    virtual void sendGiftByFbId(RequestId requestId, const QString& giftId, const QStringList& recipients,
                                const QString& fbRequestId, const QString& userId, ResultHandler onResult,
                                FaultHandler onFault) = 0;
    virtual void acceptGift(RequestId requestId, const QString& giftId, ResultHandler onResult,
                            FaultHandler onFault) = 0;
    virtual void acceptGiftAndThank(RequestId requestId, const QString& giftId, const QString& fbRequestId,
                                    ResultHandler onResult, FaultHandler onFault) = 0;
    // Shaped like sendGiftByFbId; no flow of this build calls it.
    virtual void sendGift(RequestId requestId, const QString& giftId, const QStringList& recipients,
                          const QString& fbRequestId, const QString& userId, ResultHandler onResult,
                          FaultHandler onFault) = 0;
};

// The feed-post service: hands out the template of a post that asks friends for a gift.
class IFeedpostService {
public:
    static inline const QString SERVICE_NAME = QStringLiteral("FeedpostService");
    static inline const QString REGISTER_FEEDPOST = QStringLiteral("registerFeedpost");

    virtual ~IFeedpostService() = default;

    virtual void registerFeedpost(RequestId requestId, const QString& feedpostKey, const QString& userId,
                                  ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
