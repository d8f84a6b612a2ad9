#include "features/lobby/commands/DailyTimerFinishedCommand.h"

#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/events/PopupQueueEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/StartupEvent.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere {

std::shared_ptr<DailyTimerFinishedCommand>& DailyTimerFinishedCommand::gcHold() {
    static std::shared_ptr<DailyTimerFinishedCommand> held;
    return held;
}

void DailyTimerFinishedCommand::execute() {
    // The room model belongs to the round; a context without one has no room to wait for.
    Injector& injector = Injector::require();
    gameRoomModel_ = injector.find<IGameRoomModel>();
    run();
}

bool DailyTimerFinishedCommand::busyInRoom() const {
    return gameRoomModel_ && gameRoomModel_->inGameRoom() &&
           (gameRoomModel_->cardsPlaying() > 0 || gameRoomModel_->boughtCards());
}

void DailyTimerFinishedCommand::run() {
    AbstractCommand::execute();
    log(QStringLiteral("DailyTimerFinishedCommand::execute()"));
    if (!busyInRoom()) {
        claim();
        return;
    }
    auto self = std::static_pointer_cast<DailyTimerFinishedCommand>(shared_from_this());
    gcHold() = self;
    gameRoomWatch_ =
        eventDispatcher->on(ModelUpdateEvent::GAME_ROOM_MODEL, [self](const EventPtr&) { self->onGameRoomUpdate(); });
    // A claim held for the session that ends is not made for the next one.
    logoutWatch_ =
        eventDispatcher->on(StartupEvent::LOGOUT_AND_RESET, [self](const EventPtr&) { self->stopWaiting(); });
}

void DailyTimerFinishedCommand::onGameRoomUpdate() {
    if (gameRoomModel_->playing() || gameRoomModel_->boughtCards()) return;
    gameRoomWatch_.reset();
    if (!gameRoomModel_->inGameRoom()) {
        logoutWatch_.reset();
        run();
        return;
    }
    // The round with the player's cards is over; its result request may already have gone out
    // before this notice, so the claim waits for the result popups rather than for the next round.
    awaitEmptyQueue();
}

void DailyTimerFinishedCommand::awaitEmptyQueue() {
    auto self = std::static_pointer_cast<DailyTimerFinishedCommand>(shared_from_this());
    if (popupQueue->isEmpty()) {
        doubleCheck_ = clock->after(DOUBLE_CHECK_MS, [self] { self->doubleCheck(); });
        return;
    }
    queueWatch_ = eventDispatcher->on(PopupQueueEvent::QUEUE_EMPTIED, [self](const EventPtr&) {
        self->queueWatch_.reset();
        self->doubleCheck_ = self->clock->after(DOUBLE_CHECK_MS, [self] { self->doubleCheck(); });
    });
}

void DailyTimerFinishedCommand::doubleCheck() {
    if (!popupQueue->isEmpty()) {
        awaitEmptyQueue();
        return;
    }
    logoutWatch_.reset();
    run();
}

void DailyTimerFinishedCommand::claim() {
    auto self = std::static_pointer_cast<DailyTimerFinishedCommand>(shared_from_this());
    if (gcHold() == self) gcHold().reset();
    dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::DAILY_TIMER_CLAIM_REWARDS, std::any(), [](const Json&) {},
        [](const ServiceFault&) { return FAULT_TEXT; }));
    SoundSingleton::instance().effectPlayer->play(EXPIRING_SOUND);
}

void DailyTimerFinishedCommand::stopWaiting() {
    gameRoomWatch_.reset();
    queueWatch_.reset();
    doubleCheck_.cancel();
    auto self = std::static_pointer_cast<DailyTimerFinishedCommand>(shared_from_this());
    if (gcHold() == self) gcHold().reset();
    logoutWatch_.reset();
}

}  // namespace caldmere
