#pragma once
// The deal of the player's cards, each called number, and the bulk call of a race room's numbers.

#include "core/commands/AbstractCommand.h"
#include "core/contracts/IAutoBingoManager.h"
#include "core/contracts/IBoostsModel.h"
#include "core/contracts/IDaubAlertManager.h"
#include "core/events/AMQPEvent.h"
#include "core/events/BGameEvent.h"
#include "platform/Clock.h"

namespace caldmere {

class ErrorUtil;
class ICalledNumbersModel;
class IConfigurationModel;
class IGameCardsModel;
class IGameRoomModel;
class IAMQPConnectionVerifier;
class VoiceManager;
class PopupQueue;
class UserReceivedCardsDTO;

// "user-received-cards": fills the cards model, puts the cards on screen and, when numbers are
// already being called, replays them silently in one batch.
class UserReceivedCardsCommand : public AbstractCommand {
public:
    static constexpr qint64 REAPPLY_DELAY_MS = 2000;
    void execute() override;

private:
    void replayCalledNumbers(const UserReceivedCardsDTO& dto, qint32 cardCount);

    Inject<IGameCardsModel> cardsModel;
    Inject<IConfigurationModel> configurationModel;
    Inject<ErrorUtil> errorUtil;
    Inject<Clock> clock;
    Inject<PopupQueue> popupQueue;
    InjectOptional<IDaubAlertManager> daubAlertManager;
    InjectOptional<IAutoBingoManager> autoBingoManager;
    InjectEvent<AMQPEvent> event;
    std::shared_ptr<IGameRoomModel> gameRoomModel_;
};

// "game-number-called": records the number (or a batch), speaks it, and announces the model.
class NumberCalledCommand : public AbstractCommand {
public:
    void execute() override;

private:
    void dealFromCache(const QString& roundId);

    Inject<ICalledNumbersModel> calledNumbersModel;
    Inject<IGameCardsModel> cardsModel;
    InjectEvent<AMQPEvent> event;
    Inject<IAMQPConnectionVerifier> connectionVerifier;
    InjectOptional<IBoostsModel> boostsModel;
    InjectOptional<IDaubAlertManager> daubAlertManager;
    InjectOptional<IAutoBingoManager> autoBingoManager;
    std::shared_ptr<IGameRoomModel> gameRoomModel_;
};

// Calls each number of the list in turn with the voice muted.
class BulkCallNumbersCommand : public AbstractCommand {
public:
    void execute() override;

private:
    InjectEvent<BGameEvent> event;
};

}  // namespace caldmere
