#pragma once
// The requests of the bingo room to the game server, one command per request: each reads its
// event's data, calls the game-room service and hands the reply on, after the few fixed things
// a reply does to the room. While the first-game tutorial runs, the room's requests are answered
// with its canned replies and never reach the server; only its end is reported.

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IFacebookService.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IGameRoomService.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IRaceGameRoomService.h"
#include "core/util/TutorialTimers.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class GameRoomServiceCommand : public AbstractServiceCommand {
protected:
    bool tutorial() const { return configurationModel->tutorialEnabled(); }

    Inject<IGameRoomService> gameRoomService;
    Inject<IGameRoomModel> gameRoomModel;
    Inject<IConfigurationModel> configurationModel;
    Inject<TutorialTimers> tutorialTimers;
    // Race rooms buy, call bingo and evaluate through the race service instead.
    InjectOptional<IRaceGameRoomService> raceGameRoomService;

    bool inRaceRoom() const { return gameRoomModel->isRace() && raceGameRoomService; }
};

class JoinCityServiceCommand : public GameRoomServiceCommand {
public:
    void execute() override;

protected:
    void sendRequest() override;
};

class GetCurrentRoundStateServiceCommand : public GameRoomServiceCommand {
public:
    // The tutorial's room answers its state after this pause.
    static constexpr qint64 TUTORIAL_REPLY_MS = 4000;
    void execute() override;

protected:
    void sendRequest() override;
};

// A delivered reply with return code 0 marks the cards bought and keeps them for the deal; a
// refusal is no purchase and leaves the room as it was.
class PurchaseCardsServiceCommand : public GameRoomServiceCommand {
public:
    void execute() override;

protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    InjectOptional<IFacebookService> facebookService;
};

class CallBingoServiceCommand : public GameRoomServiceCommand {
public:
    void execute() override;

protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    InjectOptional<IFacebookService> facebookService;
};

class UsePowerUpServiceCommand : public GameRoomServiceCommand {
public:
    void execute() override;

protected:
    void sendRequest() override;

    Inject<IPowerupModel> powerupModel;
};

// A reply without the user record to restore from is a fault.
class FixCardServiceCommand : public GameRoomServiceCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;
};

// A reply without the user record to restore from is a fault.
class FixCardsServiceCommand : public GameRoomServiceCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;
};

// In the tutorial the round's end is the tutorial's completion report, and its answer makes the
// round's results. A report that fails still ends the tutorial: the player leaves its room.
class EvaluateResultServiceCommand : public GameRoomServiceCommand {
public:
    void execute() override;

protected:
    void sendRequest() override;
};

class ExitGameServiceCommand : public GameRoomServiceCommand {
protected:
    void sendRequest() override;
};

class ExitRoomServiceCommand : public GameRoomServiceCommand {
protected:
    void sendRequest() override;
};

class FreeEntryServiceCommand : public GameRoomServiceCommand {
protected:
    void sendRequest() override;
};

}  // namespace caldmere
