/*
 * Takes the level-up record from the event, opens its popup and writes the new level and coins to
 * the profile. An event without a record opens nothing and changes nothing.
 */
#include "features/rewards/commands/LevelUpPopupCommand.h"

#include "core/config/BuildConstants.h"
#include "core/records/LevelUpDTO.h"
#include "core/records/UserVO.h"

namespace caldmere {

void LevelUpPopupCommand::execute() {
    const auto* held = event ? event->dataAs<std::shared_ptr<LevelUpDTO>>() : nullptr;
    if (!held || !*held) {
        AbstractCommand::execute();
        log(QStringLiteral("execute() a level-up popup without its record"));
        return;
    }
    // Stored before the base command runs, because configurePopup() passes it to the popup.
    levelUp_ = *held;
    PopupCommand::execute();
    levelNumber_ = levelUp_->levelNumber();
    profileModel->setLevel(levelNumber_);
    if (levelUp_->user) profileModel->setCoin(levelUp_->user->coins);
    profileModel->dispatchModelUpdated();
    // Must follow setLevel(), as unlock() compares the room's level with the profile's.
    unlock();
}

void LevelUpPopupCommand::configurePopup() {
    PopupCommand::configurePopup();
    popup()->setData(levelUp_);
    // No mediator serves this popup: it takes the bus and the models here, and fills itself.
    popup()->injectFrom(Injector::require());
}

void LevelUpPopupCommand::unlock() {
    const GameRoomPtr room = lobbyModel->getRoomForLevel(levelNumber_, true);
    if (!room) return;
    if (room->isClassicSlot() && !BuildSwitches::current().features.isClassicSlotsEnabled) return;
    // Only a room whose level equals the new one is opened; platinum subscribers and rooms still
    // to come are left alone.
    if (room->level != profileModel->level() || room->isComingSoon || profileModel->isPlatinumSubscriber()) return;
    if (const GameRoomPtr same = lobbyModel->getRoomByRealCityId(room->realId)) same->setUnlocked(true);
}

}  // namespace caldmere
