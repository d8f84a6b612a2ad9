/*
 * Adds the race requests to the common game service contract, each answered through its handlers.
 * The virtual base lets a class that also inherits IAbstractGameService virtually by another path
 * keep one copy of it.
 */
#pragma once
// The race rooms of the game server.

#include "core/contracts/IAbstractGameService.h"

namespace caldmere {

class IRaceGameRoomService : public virtual IAbstractGameService {
public:
    virtual void evaluateResult(RequestId requestId, const QString& userId, const QString& roundId,
                                const Json& resultData, ResultHandler onResult, FaultHandler onFault) = 0;
    // The character id is text here but a qint32 in IProfileModel, so a caller converts it, 3 to
    // "3".
    virtual void purchaseCards(RequestId requestId, const QString& characterId, const QString& userId,
                               const QString& roomId, qint32 cardCount, ResultHandler onResult,
                               FaultHandler onFault) = 0;
    // A power-up aimed at another player.
    virtual void usePowerUp(RequestId requestId, const QString& roundId, qint32 powerUpId, const QString& targetUserId,
                            const QString& userId, ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
