#pragma once
// The classic slot machine on the game server.

#include "core/contracts/ServiceHandlers.h"

namespace caldmere {

class ISlotsService {
public:
    virtual ~ISlotsService() = default;

    virtual void spin(RequestId requestId, qint32 gameTitleId, qint32 betPerLine, qint32 lineCount,
                      const QString& userId, ResultHandler onResult, FaultHandler onFault) = 0;
    // Joins a slot machine's room.
    virtual void joinCity(RequestId requestId, const QString& userId, const QString& cityId, ResultHandler onResult,
                          FaultHandler onFault) = 0;
    virtual void chat(RequestId requestId, const QString& casinoGameId, const QString& message, const QString& userId,
                      ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
