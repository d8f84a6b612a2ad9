/*
 * Joins the RPC base class to the room interface, so code that knows only the interface can reach
 * the server. Operations take a request id first and their two handlers last, and return nothing:
 * a result or a fault is reported through those handlers.
 */
#pragma once
// The game server's room service: one server method per operation, the parameters in the order of
// its name table.

#include "core/contracts/IGameRoomService.h"
#include "net/AbstractRPCService.h"

namespace caldmere {

// User, room, round, card and lobby ids are all plain QStrings, so the compiler won't catch two
// that are swapped, and the user's place differs from method to method.
class GameRoomService : public AbstractRPCService, public IGameRoomService {
public:
    GameRoomService();

    void callBingo(RequestId requestId, const QString& roundId, const QString& cardId, const Json& daubs,
                   const QString& userId, ResultHandler onResult, FaultHandler onFault) override;
    // Expects the user, then the room, then the round.
    void evaluateResult(RequestId requestId, const QString& userId, const QString& roomId, const QString& roundId,
                        const Json& daubs, ResultHandler onResult, FaultHandler onFault) override;
    void chat(RequestId requestId, const QString& userId, const QString& roomId, const QString& message,
              ResultHandler onResult, FaultHandler onFault) override;
    void exitRoom(RequestId requestId, const QString& roomId, const QString& userId, ResultHandler onResult,
                  FaultHandler onFault) override;
    // User before room, the reverse of exitRoom.
    void freeEntry(RequestId requestId, const QString& userId, const QString& roomId, ResultHandler onResult,
                   FaultHandler onFault) override;
    void joinRoom(RequestId requestId, const QString& userId, const QString& roomId, ResultHandler onResult,
                  FaultHandler onFault) override;
    // The city id is a number, unlike the room id of joinRoom.
    void joinCity(RequestId requestId, const QString& userId, qint32 cityId, ResultHandler onResult,
                  FaultHandler onFault) override;
    void openTreasureChests(RequestId requestId, const QString& userId, const QString& roundId, qint32 chestCount,
                            ResultHandler onResult, FaultHandler onFault) override;
    void getLobbies(RequestId requestId, const QString& userId, ResultHandler onResult, FaultHandler onFault) override;
    // Expects a lobby id where getLobbies expects a user id; the signatures are otherwise alike,
    // so a mix-up compiles.
    void getCities(RequestId requestId, const QString& lobbyId, ResultHandler onResult, FaultHandler onFault) override;
    // The count follows both ids here, though the message carries it between them.
    void purchaseCards(RequestId requestId, const QString& userId, const QString& roomId, qint32 cardCount,
                       ResultHandler onResult, FaultHandler onFault) override;
    void getRoomState(RequestId requestId, const QString& roomId, ResultHandler onResult,
                      FaultHandler onFault) override;
    void fixCard(RequestId requestId, const QString& roundId, const QString& cardId, const QString& userId,
                 ResultHandler onResult, FaultHandler onFault) override;
    // Needs only the round and the user, since no single card is named.
    void fixCards(RequestId requestId, const QString& roundId, const QString& userId, ResultHandler onResult,
                  FaultHandler onFault) override;
    // daubs may be any Json value, as in callBingo, and is sent as given.
    void usePowerUp(RequestId requestId, const QString& roundId, qint32 powerUpType, const Json& daubs,
                    const QString& userId, ResultHandler onResult, FaultHandler onFault) override;
    void exitGame(RequestId requestId, const QString& roomId, const QString& userId, ResultHandler onResult,
                  FaultHandler onFault) override;
};

}  // namespace caldmere
