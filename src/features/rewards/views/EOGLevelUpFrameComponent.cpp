/*
 * Turns the queued level-ups into one display and applies their effects: the profile's level, the
 * opened rooms and the payout event. The first set-up that finds both the profile and the lobby
 * runs fill, which empties the queue. Afterwards the player leaves by continue or by going to the
 * opened room, and both dispatch CONTINUE. Sharing waits for close.
 */
#include "features/rewards/views/EOGLevelUpFrameComponent.h"

#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/EOGEvent.h"
#include "core/records/LevelUpDTO.h"
#include "features/rewards/views/LevelUpRooms.h"

namespace caldmere {

EOGLevelUpFrameComponent::EOGLevelUpFrameComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("EOGLevelUpFrameComponentSkin"));
}

void EOGLevelUpFrameComponent::setAnimationIsRunning(bool running) {
    if (animationIsRunning_ == running) return;
    animationIsRunning_ = running;
    Q_EMIT animationIsRunningChanged();
}

// Weighs the room earned at level_ against the profile's current level, so within fill it is only
// meaningful once the profile has been given the new level. Without a lobby or profile the answer
// is false.
bool EOGLevelUpFrameComponent::unlockCity() const {
    if (!lobbyModel() || !profileModel()) return false;
    const GameRoomPtr room = levelUpRooms::earnedRoom(*lobbyModel(), level_);
    return levelUpRooms::canUnlock(room, profileModel()->level(), *profileModel());
}

void EOGLevelUpFrameComponent::postConstructDispatch() {
    AbstractSkinnableComponent::postConstructDispatch();
    // Filled once, from the queue as the round left it; the queue is empty afterwards.
    if (setUp_ || !profileModel() || !lobbyModel()) return;
    // Set only past the test for both models, so a set-up that came too early leaves the filling
    // to a later one.
    setUp_ = true;
    if (!levelUpQueue->isEmpty()) fill();
}

void EOGLevelUpFrameComponent::fill() {
    // Only the last level reached is shown; the ones before it are passed over.
    const std::shared_ptr<LevelUpDTO> levelUp = levelUpQueue->levelUps().back();
    // With levels 5, 6 and 7 queued, level_ becomes 7 and only the award of level 7 is taken. A
    // record without an award counts as 0 coins and 0 tokens.
    level_ = levelUp->levelNumber();
    coinsAward_ = levelUp->award ? levelUp->award->coins : 0;
    tokensAward_ = levelUp->award ? levelUp->award->tokens : 0;
    profileModel()->setLevel(level_);
    profileModel()->dispatchModelUpdated();
    // The popup asks this queue whether the level-up frame applies, so clearing has to wait until
    // the frame exists. The local shared pointer keeps the record alive past it.
    levelUpQueue->clear();
    if (unlockCity()) {
        const GameRoomPtr room = levelUpRooms::earnedRoom(*lobbyModel(), level_);
        cityName_ = room->displayName;
        isClassicSlot_ = room->isClassicSlot();
        levelUpIconUrl_ = levelUpRooms::pictureOf(room);
        // Stays null when no city opens, which leaves cityKey empty and makes onGoClick do
        // nothing.
        roomToGoTo_ = room;
        levelUpRooms::unlockAll(*lobbyModel(), level_);
        changeSkinState(CITY_UNLOCKED_STATE);
    } else {
        changeSkinState(NORMAL_STATE);
    }
    Q_EMIT filled();
    SoundSingleton::instance().effectPlayer->play(QStringLiteral("Subtotal_2d"));
    EOGEvent::Payouts payouts;
    payouts.amounts = {{"tokens", tokensAward_}, {"coins", coinsAward_}};
    dispatch(std::make_shared<EOGEvent>(EOGEvent::UPDATE_PAYOUTS, payouts));
}

void EOGLevelUpFrameComponent::onContinueClick() { dispatch(std::make_shared<EOGEvent>(EOGEvent::CONTINUE)); }

void EOGLevelUpFrameComponent::onGoClick() {
    if (!roomToGoTo_) return;
    // The room, the bus and the model are held by local pointers, so the call after the dispatch
    // needs no member of this frame.
    const GameRoomPtr room = roomToGoTo_;
    const std::shared_ptr<Bus> bus = eventDispatcher();
    const std::shared_ptr<IGameRoomModel> gameRoom = gameRoomModel.shared();
    // The popup closes first, sharing the level-up and freeing card purchasing; this frame may be
    // gone once it has.
    dispatch(std::make_shared<EOGEvent>(EOGEvent::CONTINUE));
    levelUpRooms::goToRoom(bus, *gameRoom, room);
}

void EOGLevelUpFrameComponent::onCheckboxClick() {
    sharePost_ = !sharePost_;
    Q_EMIT sharePostChanged();
}

// A level_ of 0 means the frame was never filled, so there is nothing to share. No flag records
// that sharing took place: each call with the box ticked shares again.
void EOGLevelUpFrameComponent::close() {
    if (!sharePost_ || !profileModel() || level_ == 0) return;
    levelUpRooms::share(level_, *profileModel(), facebookService.get(), eventDispatcher());
}

}  // namespace caldmere
