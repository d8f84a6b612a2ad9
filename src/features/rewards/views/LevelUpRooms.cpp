#include "features/rewards/views/LevelUpRooms.h"

#include "core/config/BuildConstants.h"
#include "core/config/Constants.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/BGameEvent.h"
#include "framework/Bus.h"

namespace caldmere::levelUpRooms {

bool excluded(const GameRoomPtr& room) {
    if (!room) return true;
    if (room->isClassicSlot() && !BuildSwitches::current().features.isClassicSlotsEnabled) return true;
    return room->isVideoSlot() || room->isRaceRoom() || room->isComingSoon;
}

GameRoomPtr earnedRoom(const ILobbyModel& lobby, qint32 level) {
    const std::vector<GameRoomPtr> locked = lobby.retrieveAllLockedRoomsAtOrBelowLevel(level, &excluded);
    if (!locked.empty()) return locked.front();
    return lobby.getRoomForLevel(level, true);
}

bool canUnlock(const GameRoomPtr& room, qint32 level, const IProfileModel& profile) {
    return !excluded(room) && !room->unlocked() && room->level <= level && !room->isComingSoon &&
           !profile.isPlatinumSubscriber();
}

void unlockAll(const ILobbyModel& lobby, qint32 level) {
    for (const GameRoomPtr& room : lobby.retrieveAllLockedRoomsAtOrBelowLevel(level, &excluded))
        room->setUnlocked(true);
}

QString pictureOf(const GameRoomPtr& room) {
    if (!room) return {};
    return room->isClassicSlot() ? room->imageUrl : room->levelUpIcon;
}

void goToRoom(const std::shared_ptr<Bus>& bus, IGameRoomModel& gameRoom, const GameRoomPtr& room) {
    if (!bus || !room) return;
    const QString realId = room->realCityId;
    const std::weak_ptr<Bus> weakBus = bus;
    const auto join = [weakBus, realId] {
        if (auto live = weakBus.lock()) live->dispatch(std::make_shared<BGameEvent>(BGameEvent::GO_TO_ROOM, realId));
    };
    if (!gameRoom.inGameRoom()) {
        join();
        return;
    }
    gameRoom.setCardsPlaying(0);
    gameRoom.setDisablePurchasing(true);
    auto exit = std::make_shared<BGameEvent>(
        BGameEvent::EXIT_ROOM,
        Json{{"reason", toStd(ExitRoomParams::REASON_LEVELLING_UP)}, {"isGoingToSlots", room->isClassicSlot()}});
    exit->onResult = join;
    bus->dispatch(exit);
}

}  // namespace caldmere::levelUpRooms
