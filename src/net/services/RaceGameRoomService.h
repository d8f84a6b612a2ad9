#pragma once
// The race rooms' calls to the game server. The card count is not sent: a race room deals the cards
// it deals. The result evaluation sends its parameters in another order than it takes them.

#include "core/contracts/IRaceGameRoomService.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

class RaceGameRoomService : public AbstractRPCService, public IRaceGameRoomService {
public:
    RaceGameRoomService();

    void callBingo(RequestId requestId, const QString& roundId, const QString& cardId, const Json& daubs,
                   const QString& userId, ResultHandler onResult, FaultHandler onFault) override;
    void evaluateResult(RequestId requestId, const QString& userId, const QString& roundId, const Json& resultData,
                        ResultHandler onResult, FaultHandler onFault) override;
    void purchaseCards(RequestId requestId, const QString& characterId, const QString& userId, const QString& roomId,
                       qint32 cardCount, ResultHandler onResult, FaultHandler onFault) override;
    void usePowerUp(RequestId requestId, const QString& roundId, qint32 powerUpId, const QString& targetUserId,
                    const QString& userId, ResultHandler onResult, FaultHandler onFault) override;
};

}  // namespace caldmere
