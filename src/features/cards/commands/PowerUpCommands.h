#pragma once
// What a power-up does once the room confirms its use: the round-wide start and each card's
// share, and the next balls called ahead of the server.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/ICalledNumbersModel.h"
#include "core/contracts/IGameCardsModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "platform/Clock.h"

#include <vector>

namespace caldmere {

class CardComponent;
class CardVO;
class GameNumberCalledDTO;

// The card views of the round in play, in card-index order: the game view's when there is one,
// else every card view that holds a card.
std::vector<CardComponent*> cardsInPlay();

// "user-used-normal-power-up": the kind asked for last takes effect.
class UserUsedNormalPowerUpCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<AMQPEvent> event;
    Inject<IGameRoomModel> gameRoomModel;
    Inject<IPowerupModel> powerupModel;
};

// "BGameEvent::activateNextThreeBallsPowerUp": the listed balls are called at once, as soon as
// the ball strip is still, followed by the next number to come as a batch of one.
class ActivateNextBallsPowerUpCommand : public AbstractCommand {
public:
    static constexpr qint64 WAIT_STEP_MS = 100;
    void execute() override;

private:
    void waitForStrip();
    void callBalls();

    InjectEvent<BGameEvent> event;
    Inject<IGameRoomModel> gameRoomModel;
    Inject<ICalledNumbersModel> calledNumbersModel;
    Inject<IGameCardsModel> cardsModel;
    Inject<Clock> clock;
    std::vector<std::shared_ptr<GameNumberCalledDTO>> calls_;
    // The cards the power-up was used on; balls meant for them never reach a later deal's.
    QString roundId_;
    std::shared_ptr<CardVO> firstCard_;
};

}  // namespace caldmere
