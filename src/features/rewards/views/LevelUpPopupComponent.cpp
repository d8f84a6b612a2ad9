/*
 * Fills a popup once from a level-up record and acts on its buttons. Whether the level opens a
 * room decides the skin state and also sets roomToGoTo_, which the Go button depends on. Each way
 * out goes through close(), which shares at most once.
 */
#include "features/rewards/views/LevelUpPopupComponent.h"

#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IProfileModel.h"
#include "core/records/LevelUpDTO.h"
#include "features/rewards/views/LevelUpRooms.h"

namespace caldmere {

LevelUpPopupComponent::LevelUpPopupComponent() {
    setSkinName(QStringLiteral("LevelUpPopupSkin"));
    setObjectName(QStringLiteral("levelUpPopup"));
}

void LevelUpPopupComponent::postConstructDispatch() {
    AbstractSkinnablePopupComponent::postConstructDispatch();
    // The record, the profile and the lobby must all be there before filling, and filled_ keeps a
    // later call from repeating the unlocking and the sound.
    if (filled_ || !levelUp_ || !profileModel() || !lobbyModel()) return;
    filled_ = true;
    fill();
}

void LevelUpPopupComponent::fill() {
    level_ = levelUp_->levelNumber();
    // A record without an award shows zero for both.
    coinsAward_ = levelUp_->award ? levelUp_->award->coins : 0;
    tokensAward_ = levelUp_->award ? levelUp_->award->tokens : 0;
    const GameRoomPtr room = levelUpRooms::earnedRoom(*lobbyModel(), level_);
    // The profile learns the new level only after the popup is filled: the test takes the level
    // of the record, or a room the level opens would show as not opened.
    if (levelUpRooms::canUnlock(room, level_, *profileModel())) {
        cityName_ = room->displayName;
        isClassicSlot_ = room->isClassicSlot();
        levelUpIconUrl_ = levelUpRooms::pictureOf(room);
        roomToGoTo_ = room;
        // Comes after the canUnlock test, which demands a room that is still locked.
        levelUpRooms::unlockAll(*lobbyModel(), level_);
        changeSkinState(CITY_UNLOCKED_STATE);
    } else {
        changeSkinState(NORMAL_STATE);
    }
    Q_EMIT filled();
    SoundSingleton::instance().effectPlayer->play(QStringLiteral("Subtotal_2d"));
}

void LevelUpPopupComponent::onContinueClick() { close(); }

void LevelUpPopupComponent::onGoClick() {
    // In the normal state no room was set, so the button does nothing.
    if (!roomToGoTo_) return;
    const GameRoomPtr room = roomToGoTo_;
    // The bus and the model are taken before close(), so the way to the room does not rely on the
    // popup's members afterwards.
    const std::shared_ptr<Bus> bus = eventDispatcher();
    const std::shared_ptr<IGameRoomModel> gameRoom = gameRoomModel.shared();
    // Closing shares first; the popup is on its way out afterwards.
    close();
    levelUpRooms::goToRoom(bus, *gameRoom, room);
}

void LevelUpPopupComponent::onCheckboxClick() {
    sharePost_ = !sharePost_;
    Q_EMIT sharePostChanged();
}

void LevelUpPopupComponent::close() {
    if (closing_) return;
    closing_ = true;
    share();
    AbstractSkinnablePopupComponent::close();
}

void LevelUpPopupComponent::share() {
    // level_ stays 0 until fill() runs, so a popup closed unfilled shares nothing.
    if (!sharePost_ || !profileModel() || level_ == 0) return;
    levelUpRooms::share(level_, *profileModel(), facebookService.get(), eventDispatcher());
}

}  // namespace caldmere
