/*
 * Turns a lobby's cities into rooms and gives out the one at `index`.
 */
#include "core/records/LobbyVO.h"

namespace caldmere {

GameRoomPtr LobbyVO::currentGameRoom() const {
    if (index < 0 || index >= static_cast<qint32>(gameRooms_.size())) return nullptr;
    return gameRooms_[static_cast<size_t>(index)];
}

void LobbyVO::setData(const Json& source) {
    AbstractVO::setData(source);
    gameRooms_.clear();
    for (const Json& city : cities.items) {
        auto room = makeVO<GameRoomVO>(city);
        room->setLobbyType(key);
        if (room->isSpecialCollection()) room->setUnlocked(true);
        gameRooms_.push_back(room);
        // Counted after the push, so positions start at 1 while `index` starts at 0.
        room->setCityIndex(static_cast<qint32>(gameRooms_.size()));
    }
}

}  // namespace caldmere
