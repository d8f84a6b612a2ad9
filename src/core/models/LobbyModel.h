#pragma once
// The lobbies and rooms of the last lobbies result. The current room is the current lobby's room at
// the lobby's own index. Asked without a current lobby or room, the questions answer 0, false or
// none rather than failing.

#include "core/contracts/ILobbyModel.h"

namespace caldmere {

class LobbyModel : public AbstractModel, public ILobbyModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::LOBBY_MODEL; }

    std::vector<GameRoomPtr>& allCities() override { return allCities_; }
    bool inNormalLobby() const override { return inNormalLobby_; }
    void setInNormalLobby(bool value) override;
    bool inSpecialtyLobby() const override { return inSpecialtyLobby_; }
    void setInSpecialtyLobby(bool value) override;
    bool inClassicSlotsLobby() const override { return inClassicSlotsLobby_; }
    void setInClassicSlotsLobby(bool value) override;
    std::vector<GameRoomPtr> gameRooms() const override;
    GameRoomPtr currentGameRoom() const override;
    void setCurrentGameRoom(const GameRoomPtr&) override {}
    GameRoomPtr currentCasinoGame() const override { return currentCasinoGame_; }
    void setCurrentCasinoGame(const GameRoomPtr& room) override;
    qint32 totalCities() const override;
    qint32 currentCityIndex() const override;
    void setCurrentCityIndex(qint32 index) override;
    LobbyPtr currentLobby() const override { return currentLobby_; }
    bool isCurrentRoomNormalBingo() const override;
    bool isCurrentRoomSpecial() const override;
    bool isCurrentRoomClassicSlot() const override;
    bool isInitialized() const override { return isInitialized_; }
    void setIsInitialized(bool value) override;

    void parseResult(const Json& lobbies) override;
    void setCurrentRoomByIndex(qint32 index) override;
    GameRoomPtr getRoomByIndex(qint32 index) const override;
    GameRoomPtr getRoomForLevel(qint32 level, bool searchAll = false) const override;
    GameRoomPtr getRoomForNextLevel(qint32 level, bool searchAll = true,
                                    const QString& lobbyKey = QString()) const override;
    GameRoomPtr getRoomByRealCityId(qint32 id) const override;
    bool isCurrentRoomLocked() const override;
    LobbyPtr getLobbyByType(const QString& key) const override;
    qint32 getLobbyIndex(const LobbyPtr& lobby) const override;
    std::vector<GameRoomPtr> retrieveAllLockedRoomsAtOrBelowLevel(qint32 level,
                                                                  const RoomTest& exclude = {}) const override;

private:
    // Stores a lobby flag; a flag turned on makes its lobby current. Announces on a change.
    void writeLobbyFlag(bool& flag, bool value, const QString& key, const QString& property);

    std::vector<LobbyPtr> lobbies_;
    // By key, in the order each key first appeared; a later lobby of a key replaces the earlier.
    std::vector<std::pair<QString, LobbyPtr>> lobbyMap_;
    std::vector<GameRoomPtr> allCities_;
    LobbyPtr currentLobby_;
    GameRoomPtr currentCasinoGame_;
    bool inNormalLobby_ = false;
    bool inSpecialtyLobby_ = false;
    bool inClassicSlotsLobby_ = false;
    bool isInitialized_ = false;
};

}  // namespace caldmere
