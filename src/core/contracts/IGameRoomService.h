#pragma once
// The bingo rooms of the game server.

#include "core/contracts/IAbstractGameService.h"

namespace caldmere {

class IGameRoomService : public virtual IAbstractGameService {
public:
    // The finished round's result; the round is the last active one, the daubs those of the cards
    // without a bingo.
    virtual void evaluateResult(RequestId requestId, const QString& userId, const QString& roomId,
                                const QString& roundId, const Json& daubs, ResultHandler onResult,
                                FaultHandler onFault) = 0;
    virtual void chat(RequestId requestId, const QString& userId, const QString& roomId, const QString& message,
                      ResultHandler onResult, FaultHandler onFault) = 0;
    virtual void exitRoom(RequestId requestId, const QString& roomId, const QString& userId, ResultHandler onResult,
                          FaultHandler onFault) = 0;
    virtual void freeEntry(RequestId requestId, const QString& userId, const QString& roomId, ResultHandler onResult,
                           FaultHandler onFault) = 0;
    virtual void joinRoom(RequestId requestId, const QString& userId, const QString& roomId, ResultHandler onResult,
                          FaultHandler onFault) = 0;
    virtual void joinCity(RequestId requestId, const QString& userId, qint32 cityId, ResultHandler onResult,
                          FaultHandler onFault) = 0;
    // Opens the treasure chests won in a round.
    virtual void openTreasureChests(RequestId requestId, const QString& userId, const QString& roundId,
                                    qint32 chestCount, ResultHandler onResult, FaultHandler onFault) = 0;
    virtual void getLobbies(RequestId requestId, const QString& userId, ResultHandler onResult,
                            FaultHandler onFault) = 0;
    virtual void getCities(RequestId requestId, const QString& lobbyId, ResultHandler onResult,
                           FaultHandler onFault) = 0;
    // Buys cards for the next round.
    virtual void purchaseCards(RequestId requestId, const QString& userId, const QString& roomId, qint32 cardCount,
                               ResultHandler onResult, FaultHandler onFault) = 0;
    virtual void getRoomState(RequestId requestId, const QString& roomId, ResultHandler onResult,
                              FaultHandler onFault) = 0;
    // Restores one card's daubs.
    virtual void fixCard(RequestId requestId, const QString& roundId, const QString& cardId, const QString& userId,
                         ResultHandler onResult, FaultHandler onFault) = 0;
    // Restores the daubs of all the player's cards.
    virtual void fixCards(RequestId requestId, const QString& roundId, const QString& userId, ResultHandler onResult,
                          FaultHandler onFault) = 0;
    virtual void usePowerUp(RequestId requestId, const QString& roundId, qint32 powerUpType, const Json& daubs,
                            const QString& userId, ResultHandler onResult, FaultHandler onFault) = 0;
    // Leaves the running game but stays in the room.
    virtual void exitGame(RequestId requestId, const QString& roomId, const QString& userId, ResultHandler onResult,
                          FaultHandler onFault) = 0;
};

}  // namespace caldmere
