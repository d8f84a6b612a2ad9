#pragma once
// The race rooms' commands: the room list's two server calls, the join, the race power-up request
// and its aiming, each daub told to the room, and the player's own card purchase heard back.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IBroadcastServer.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IGameRoomService.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/IRaceGameRoomService.h"
#include "core/events/AMQPEvent.h"
#include "core/events/AbstractEvent.h"
#include "core/events/PowerupTargetEvent.h"
#include "core/events/RaceRoomsListEvent.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

// The lobby key of the race rooms.
inline const QString RACE_LOBBY_KEY = QStringLiteral("bingo-fenn-race-rooms");

// The data, as text, is the lobby key.
class GetCitiesServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;
    Inject<IGameRoomService> gameRoomService;
};

// {userId, roomId}. A reply whose result reads as a room status names the room and calls at once
// the numbers its round has called so far.
class JoinRoomServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;
    Inject<IGameRoomService> gameRoomService;
    Inject<IGameRoomModel> gameRoomModel;
};

// Makes the room a race room, joins it, takes the race character the server answers and opens the
// room's channel.
class JoinRaceRoomCommand : public AbstractCommand {
public:
    void execute() override;

private:
    void onJoined(const Json& reply);

    InjectEvent<RaceRoomsListEvent> event;
    Inject<IGameRoomModel> gameRoomModel;
    Inject<IProfileModel> profileModel;
    Inject<IBroadcastServer> broadcastServer;
};

// {powerUpId, targetUserId}: sent in the room's current round for the player.
class UserRacePowerupServiceCommand : public AbstractServiceCommand {
protected:
    void sendRequest() override;
    Inject<IRaceGameRoomService> raceGameRoomService;
    Inject<IGameRoomModel> gameRoomModel;
};

// A pick in the target picker: the request with the player and the room added.
class PowerupTargetCommand : public AbstractCommand {
public:
    static inline const QString SILENT_FAIL = QStringLiteral("Silent fail.");
    void execute() override;

private:
    InjectEvent<PowerupTargetEvent> event;
    Inject<IGameRoomModel> gameRoomModel;
};

// Each daub in a race room goes to the room's referee; nothing answers.
class NumberDaubCommand : public AbstractCommand {
public:
    static inline const QString ROUTING_KEY = QStringLiteral("bingo.referee");
    static inline const QString MESSAGE_TYPE = QStringLiteral("numbers-daubed");
    void execute() override;

private:
    InjectEvent<AbstractEvent> event;
    Inject<IGameRoomModel> gameRoomModel;
    Inject<IProfileModel> profileModel;
    Inject<IBroadcastServer> broadcastServer;
};

// A player bought cards. Only the player's own purchase counts: it marks the cards bought and
// then puts the room in the state its round asks for.
class UserBoughtCardsCommand : public AbstractCommand {
public:
    static inline const QString PREPARATION = QStringLiteral("preparation");
    void execute() override;

private:
    InjectEvent<AMQPEvent> event;
    Inject<IGameRoomModel> gameRoomModel;
    Inject<IProfileModel> profileModel;
};

}  // namespace caldmere
