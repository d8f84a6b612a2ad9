#pragma once
// The requests of the bingo room to the game server, one command per request: each reads its
// event's data, calls the game-room service and hands the reply on, after the few fixed things
// a reply does to the room.

#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IFacebookService.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IGameRoomService.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IRaceGameRoomService.h"
#include "net/commands/AbstractServiceCommand.h"

namespace caldmere {

class GameRoomServiceCommand : public AbstractServiceCommand {
protected:
    Inject<IGameRoomService> gameRoomService;
    Inject<IGameRoomModel> gameRoomModel;
    // Race rooms buy, call bingo and evaluate through the race service instead.
    InjectOptional<IRaceGameRoomService> raceGameRoomService;

    bool inRaceRoom() const { return gameRoomModel->isRace() && raceGameRoomService; }
};

class JoinCityServiceCommand : public GameRoomServiceCommand {
protected:
    void sendRequest() override;
};

class GetCurrentRoundStateServiceCommand : public GameRoomServiceCommand {
protected:
    void sendRequest() override;
};

// A delivered reply with return code 0 marks the cards bought and keeps them for the deal; a
// refusal is no purchase and leaves the room as it was.
class PurchaseCardsServiceCommand : public GameRoomServiceCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    Inject<IConfigurationModel> configurationModel;
    InjectOptional<IFacebookService> facebookService;
};

class CallBingoServiceCommand : public GameRoomServiceCommand {
protected:
    void sendRequest() override;
    void onResult(const Json& reply) override;

    InjectOptional<IFacebookService> facebookService;
};

class UsePowerUpServiceCommand : public GameRoomServiceCommand {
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

class EvaluateResultServiceCommand : public GameRoomServiceCommand {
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
