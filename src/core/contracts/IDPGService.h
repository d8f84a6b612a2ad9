#pragma once
// The daily prize game on the game server.

#include "core/contracts/ServiceHandlers.h"

#include <memory>

namespace caldmere {

class DailyPrizeDTO;

class IDPGService {
public:
    virtual ~IDPGService() = default;

    // Today's game.
    virtual void getGame(RequestId requestId, const QString& userId, ResultHandler onResult, FaultHandler onFault) = 0;
    // Plays the game of that day.
    virtual void play(RequestId requestId, const QString& userId, quint32 day, ResultHandler onResult,
                      FaultHandler onFault) = 0;
    // Buys a paid play: a store purchase of the prize's id, with the same handlers; the game server
    // is not called.
    virtual void rebuy(const std::shared_ptr<DailyPrizeDTO>& prize, ResultHandler onResult, FaultHandler onFault) = 0;
};

}  // namespace caldmere
