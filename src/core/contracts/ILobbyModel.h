#pragma once
// The lobbies the server offers, every room of them, the lobby the player is in and its current
// room, and the room questions the lobby, level-up, collection and billboard screens ask.

#include "core/models/AbstractModel.h"
#include "core/records/LobbyVO.h"

namespace caldmere {

class ILobbyModel : public virtual IBingoModel {
public:
    using RoomTest = std::function<bool(const GameRoomPtr&)>;

    // The list itself: the lobbies command sorts it in place.
    virtual std::vector<GameRoomPtr>& allCities() = 0;
    virtual bool inNormalLobby() const = 0;
    virtual void setInNormalLobby(bool value) = 0;
    virtual bool inSpecialtyLobby() const = 0;
    virtual void setInSpecialtyLobby(bool value) = 0;
    virtual bool inClassicSlotsLobby() const = 0;
    virtual void setInClassicSlotsLobby(bool value) = 0;
    // The current lobby's rooms; empty without one.
    virtual std::vector<GameRoomPtr> gameRooms() const = 0;
    virtual GameRoomPtr currentGameRoom() const = 0;
    // Changes nothing: the current room is the current lobby's own.
    virtual void setCurrentGameRoom(const GameRoomPtr& room) = 0;
    virtual GameRoomPtr currentCasinoGame() const = 0;
    virtual void setCurrentCasinoGame(const GameRoomPtr& room) = 0;
    virtual qint32 totalCities() const = 0;
    virtual qint32 currentCityIndex() const = 0;
    virtual void setCurrentCityIndex(qint32 index) = 0;
    virtual LobbyPtr currentLobby() const = 0;
    virtual bool isCurrentRoomNormalBingo() const = 0;
    virtual bool isCurrentRoomSpecial() const = 0;
    virtual bool isCurrentRoomClassicSlot() const = 0;
    virtual bool isInitialized() const = 0;
    virtual void setIsInitialized(bool value) = 0;

    // Rebuilds the model from the list of lobby records of a lobbies result.
    virtual void parseResult(const Json& lobbies) = 0;
    virtual void setCurrentRoomByIndex(qint32 index) = 0;
    virtual GameRoomPtr getRoomByIndex(qint32 index) const = 0;
    virtual GameRoomPtr getRoomForLevel(qint32 level, bool searchAll = false) const = 0;
    virtual GameRoomPtr getRoomForNextLevel(qint32 level, bool searchAll = true,
                                            const QString& lobbyKey = QString()) const = 0;
    virtual GameRoomPtr getRoomByRealCityId(qint32 id) const = 0;
    virtual bool isCurrentRoomLocked() const = 0;
    virtual LobbyPtr getLobbyByType(const QString& key) const = 0;
    virtual qint32 getLobbyIndex(const LobbyPtr& lobby) const = 0;
    virtual std::vector<GameRoomPtr> retrieveAllLockedRoomsAtOrBelowLevel(qint32 level,
                                                                          const RoomTest& exclude = {}) const = 0;
};

}  // namespace caldmere
