#pragma once
// The room a new level earns and the way there, shared by the end-of-game popup's level-up frame
// and the level-up popup: both show the same room, unlock the same rooms, go there the same way and
// share the level-up the same way.

#include "core/contracts/ILobbyModel.h"

#include <memory>

namespace caldmere {

class Bus;
class IFacebookService;
class IGameRoomModel;
class IProfileModel;

namespace levelUpRooms {

// Left out of unlocking: no room, a classic slot machine while those are off, a video slot room,
// a race room or one still to come.
bool excluded(const GameRoomPtr& room);
// The locked room with the highest requirement at or below the level that is not left out; when
// there is none, the room the lobby model places at that level over all lobbies.
GameRoomPtr earnedRoom(const ILobbyModel& lobby, qint32 level);
// Whether the earned room opens at this level: not left out, still locked, required at or below
// the level, and the player is no platinum subscriber (who has every room already).
bool canUnlock(const GameRoomPtr& room, qint32 level, const IProfileModel& profile);
// Marks every locked room at or below the level that is not left out as unlocked, on the client.
void unlockAll(const ILobbyModel& lobby, qint32 level);
// The picture that shows the room: a slot machine's own picture, else the room's level-up picture.
QString pictureOf(const GameRoomPtr& room);

// Leaves the room the player is in, with no confirmation and no advert, then joins the earned one.
// Outside a room there is nothing to leave, and the exit would never answer: the join goes at once.
void goToRoom(const std::shared_ptr<Bus>& bus, IGameRoomModel& gameRoom, const GameRoomPtr& room);

// Shares the level reached as the player's network takes it: a Facebook post for a Facebook
// player, a wall post for a Tavlo player.
void share(qint32 level, const IProfileModel& profile, IFacebookService* facebook, const std::shared_ptr<Bus>& bus);

}  // namespace levelUpRooms
}  // namespace caldmere
