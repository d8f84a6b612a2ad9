/*
 * Decides which room a level earns, unlocks the rooms and takes the player there. The excluded()
 * test serves the lobby queries and canUnlock alike, so the room shown and the rooms unlocked
 * follow the same rule.
 */
#include "features/rewards/views/LevelUpRooms.h"

#include "core/config/BuildConstants.h"
#include "core/config/Constants.h"
#include "core/config/PartnerConstants.h"
#include "core/contracts/IFacebookService.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/BGameEvent.h"
#include "core/events/ServiceEvent.h"
#include "framework/Bus.h"

namespace caldmere::levelUpRooms {

bool excluded(const GameRoomPtr& room) {
    if (!room) return true;
    if (room->isClassicSlot() && !BuildSwitches::current().features.isClassicSlotsEnabled) return true;
    return room->isVideoSlot() || room->isRaceRoom() || room->isComingSoon;
}

GameRoomPtr earnedRoom(const ILobbyModel& lobby, qint32 level) {
    const std::vector<GameRoomPtr> locked = lobby.retrieveAllLockedRoomsAtOrBelowLevel(level, &excluded);
    // Takes the first of the list, so the choice rests on the order in which the lobby model
    // returns it.
    if (!locked.empty()) return locked.front();
    return lobby.getRoomForLevel(level, true);
}

bool canUnlock(const GameRoomPtr& room, qint32 level, const IProfileModel& profile) {
    // excluded() comes first because it turns down a null room, which the tests after it would
    // dereference.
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
    // The join may run long after this call, so it holds the bus weakly and does nothing once the
    // bus is gone.
    const std::weak_ptr<Bus> weakBus = bus;
    const auto join = [weakBus, realId] {
        if (auto live = weakBus.lock()) live->dispatch(std::make_shared<BGameEvent>(BGameEvent::GO_TO_ROOM, realId));
    };
    // A player outside a room joins straight away, without the exit event.
    if (!gameRoom.inGameRoom()) {
        join();
        return;
    }
    gameRoom.setCardsPlaying(0);
    gameRoom.setDisablePurchasing(true);
    auto exit = std::make_shared<BGameEvent>(
        BGameEvent::EXIT_ROOM,
        Json{{"reason", toStd(ExitRoomParams::REASON_LEVELLING_UP)}, {"isGoingToSlots", room->isClassicSlot()}});
    // Set before the dispatch, so that the join is in place however soon the exit answers.
    exit->onResult = join;
    bus->dispatch(exit);
}

// The two networks are tested separately, so a profile that counts as both gets both posts. The
// wall post's answer is ignored, whether it succeeds or fails.
void share(qint32 level, const IProfileModel& profile, IFacebookService* facebook, const std::shared_ptr<Bus>& bus) {
    if (profile.isFacebookUser() && facebook) facebook->postLevelup(level);
    if (profile.isTavloUser() && bus) {
        const Json data = {{"feedpost_key", toStd(TavloConstants::FEEDPOST_LEVEL_UP)}, {"data", {{"level", level}}}};
        bus->dispatch(std::make_shared<ServiceEvent>(
            ServiceEvent::TAVLO_POST_TO_WALL, data, [](const Json&) {}, [](const ServiceFault&) { return QString(); }));
    }
}

}  // namespace caldmere::levelUpRooms
