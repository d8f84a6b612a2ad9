#pragma once
// Joining a bingo room, following its round and leaving it: the commands of the room's road from
// the lobby's play action to the way back.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IAMQPConnectionVerifier.h"
#include "core/contracts/IAchievementsQueueModel.h"
#include "core/contracts/IBroadcastServer.h"
#include "core/contracts/ICalledNumbersModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IFacebookService.h"
#include "core/contracts/IGameCardsModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ILastLogin.h"
#include "core/contracts/ILevelModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/contracts/ISlotsGameModel.h"
#include "core/contracts/ITournamentModel.h"
#include "core/events/BGameEvent.h"
#include "framework/Bus.h"
#include "platform/Clock.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere {

class StatusDTO;

class RoomCommand : public AbstractCommand {
protected:
    Inject<IGameRoomModel> gameRoomModel;
};

// Joins the lobby's current city and opens the room's broadcast channel.
class ConnectToRoomCommand : public RoomCommand {
public:
    static inline const QString JOIN_FAULT = QStringLiteral("User won't enter city.");
    void execute() override;

private:
    void onJoined(const Json& reply);

    Inject<IProfileModel> profileModel;
    Inject<IConfigurationModel> configurationModel;
    Inject<IBroadcastServer> broadcastServer;
};

// The room's channel is open: the player enters the room half a second later.
class AMQPConnectedCommand : public RoomCommand {
public:
    static constexpr qint64 CONNECTED_DELAY_MS = 500;
    void execute() override;

private:
    Inject<Clock> clock;
};

class ConnectedToRoomCommand : public RoomCommand {
public:
    void execute() override;

private:
    Inject<IBroadcastServer> broadcastServer;
    Inject<IConfigurationModel> configurationModel;
};

// Brings a player who just entered up to date with the round: winners, called numbers and, unless
// a live status came first, the round's status.
class GetCurrentRoundStateCommand : public RoomCommand {
public:
    void execute() override;

private:
    void onState(const Json& reply);

    InjectOptional<ICalledNumbersModel> calledNumbersModel;
    bool gameIsUpdated_ = false;
    Subscription statusListener_;
};

// Wired for a round that starts without a status; nothing posts it.
class GameInitializeCommand : public RoomCommand {
public:
    void execute() override;
};

// One round status: the room's counters and the room state that the server's phase gives.
class GameStatusCommand : public RoomCommand {
public:
    static inline const QString GAME_OVER_SOUND = QStringLiteral("Game_Over_SFX");
    void execute() override;

private:
    QString stateForPhase(const QString& phase, const Json& round);

    InjectEvent<AbstractEvent> event;
    InjectOptional<IGameCardsModel> cardsModel;
    Inject<IProfileModel> profileModel;
    Inject<IAMQPConnectionVerifier> connectionVerifier;
};

// Closes a round: the state moves to its ending form, the cards go, and the daubs of the cards
// without a judged bingo are evaluated.
class GameEndCommand : public RoomCommand {
public:
    static inline const QString EVALUATE_FAULT =
        QStringLiteral("Users are not going to see result popup. Re-enable purchasing.");
    // The daubs of the last evaluation asked for, by card id.
    static inline Json notBingoDaubNumbers = Json::object();
    void execute() override;

private:
    void onEvaluated(const Json& reply);
    void onEvaluateFailed();

    InjectOptional<IGameCardsModel> cardsModel;
    Inject<PopupQueue> popupQueue;
    Inject<IProfileModel> profileModel;
    Inject<IConfigurationModel> configurationModel;
    Inject<ILevelModel> levelModel;
    InjectOptional<IFacebookService> facebookService;
};

// Takes the player out of a room and back to the lobby.
class ExitRoomCommand : public RoomCommand {
public:
    static inline const QString EXIT_FAULT = QStringLiteral("This shouldn't be detected by user.");
    void execute() override;

private:
    void confirm();
    void finish();

    InjectEvent<BGameEvent> event;
    Inject<IBroadcastServer> broadcastServer;
    Inject<IConfigurationModel> configurationModel;
    Inject<IProfileModel> profileModel;
    InjectOptional<IGameCardsModel> cardsModel;
    InjectOptional<IAchievementsQueueModel> achievementsQueue;
    InjectOptional<ISlotsGameModel> slotsGameModel;
    InjectOptional<ITournamentModel> tournamentModel;
    InjectOptional<ILastLogin> lastLogin;
};

}  // namespace caldmere
