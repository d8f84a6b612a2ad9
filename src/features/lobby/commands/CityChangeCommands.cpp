/*
 * Turns a CityEvent into a change of the lobby model's current room, then posts CHANGE_COMPLETE
 * with the original event type as its cause. When that event reaches execute() in turn, it only
 * starts the music and posts no further city change, so the chain ends there.
 */
#include "features/lobby/commands/CityChangeCommands.h"

#include "core/contracts/ILevelModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/ILobbyScreen.h"
#include "core/events/MusicEvent.h"
#include "core/records/GameRoomVO.h"

namespace caldmere {

void CityChangeCommand::execute() {
    if (!event) return;
    const QString& type = event->type();
    if (type == CityEvent::CHANGE_NEXT)
        next();
    else if (type == CityEvent::CHANGE_PREV)
        previous();
    else if (type == CityEvent::CHANGE_COMPLETE)
        eventDispatcher->dispatch(std::make_shared<MusicEvent>(MusicEvent::PLAY));
    else if (type == CityEvent::CHANGE_FOR_LEVEL)
        forLevel();
    else if (type == CityEvent::CHANGE_HIGHEST)
        highest();
}

void CityChangeCommand::next() {
    const auto rooms = qint32(lobbyModel->gameRooms().size());
    // Before the lobby list there is nothing to step through.
    if (rooms == 0) return;
    // With 5 rooms, index 2 goes to 3 and index 4 goes to 0; an index past the end also returns to
    // 0.
    const qint32 index = lobbyModel->currentCityIndex() >= rooms - 1 ? 0 : lobbyModel->currentCityIndex() + 1;
    lobbyModel->setCurrentRoomByIndex(index);
    complete(CityEvent::CHANGE_NEXT);
}

void CityChangeCommand::previous() {
    const auto rooms = qint32(lobbyModel->gameRooms().size());
    if (rooms == 0) return;
    // With 5 rooms, index 0 goes to 4, and so does a negative index.
    const qint32 index = lobbyModel->currentCityIndex() <= 0 ? rooms - 1 : lobbyModel->currentCityIndex() - 1;
    lobbyModel->setCurrentRoomByIndex(index);
    complete(CityEvent::CHANGE_PREV);
}

void CityChangeCommand::forLevel() {
    if (levelModel->currentLevel() == 0 || lobbyModel->allCities().empty()) {
        // Level 0 means not yet known. The retry calls forLevel() directly and nothing is posted
        // until it succeeds.
        clock->defer(RETRY_MS, keep([this] { forLevel(); }));
        return;
    }
    const auto room = lobbyModel->getRoomForLevel(levelModel->currentLevel());
    // A level without a room leaves the city as it is, and no CHANGE_COMPLETE follows.
    if (!room) return;
    // City indexes count from 1 and the model's from 0: city 3 is index 2.
    lobbyModel->setCurrentRoomByIndex(room->cityIndex() - 1);
    complete(CityEvent::CHANGE_FOR_LEVEL);
}

void CityChangeCommand::highest() {
    if (levelModel->currentLevel() == 0) {
        clock->defer(RETRY_MS, keep([this] { highest(); }));
        return;
    }
    const auto rooms = lobbyModel->gameRooms();
    if (rooms.empty()) return;
    // From the last room down to the first unlocked one; with none unlocked, the first room.
    auto chosen = rooms.front();
    // With rooms 1 to 3 of 5 unlocked, this passes 5 and 4 and stops at 3.
    for (auto it = rooms.rbegin(); it != rooms.rend(); ++it)
        if (*it && (*it)->unlocked()) {
            chosen = *it;
            break;
        }
    lobbyModel->setCurrentRoomByIndex(chosen->cityIndex() - 1);
    complete(CityEvent::CHANGE_HIGHEST);
}

void CityChangeCommand::complete(const QString& cause) {
    eventDispatcher->dispatch(std::make_shared<CityEvent>(CityEvent::CHANGE_COMPLETE, cause));
}

void NavigateToCityForLevelCommand::execute() {
    if (ILobbyScreen* lobby = ILobbyScreen::instance()) lobby->setCityForCurrentLevel();
}

}  // namespace caldmere
