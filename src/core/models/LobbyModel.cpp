/*
 * Turns the server's list of lobbies into the model's state and answers questions about rooms from
 * it. parseResult fills three views: the lobbies in record order, a list of lobbies by key, and
 * the rooms of the keyed lobbies in one row. The lobby flags select the current lobby, and most
 * room questions go through that one, while some searches take the whole row instead. Without a
 * current lobby these questions yield an empty list, null, 0 or false.
 */
#include "core/models/LobbyModel.h"

#include <algorithm>

namespace caldmere {

// Setting a flag also switches the current lobby, to null when the key is unknown. Clearing one
// leaves the current lobby as it is, and the other flags are not touched here.
void LobbyModel::writeLobbyFlag(bool& flag, bool value, const QString& key, const QString& property) {
    if (flag == value) return;
    flag = value;
    if (value) currentLobby_ = getLobbyByType(key);
    // Both notices go out after the flag and the lobby are written, so a listener already reads
    // the new rooms.
    dispatchModelUpdated();
    dispatchPropertyChange(property, !value, value, false);
}

void LobbyModel::setInNormalLobby(bool value) {
    writeLobbyFlag(inNormalLobby_, value, LobbyVO::BINGO_NORMAL, QStringLiteral("inNormalLobby"));
}

void LobbyModel::setInSpecialtyLobby(bool value) {
    writeLobbyFlag(inSpecialtyLobby_, value, LobbyVO::BINGO_SPECIAL, QStringLiteral("inSpecialtyLobby"));
}

void LobbyModel::setInClassicSlotsLobby(bool value) {
    writeLobbyFlag(inClassicSlotsLobby_, value, LobbyVO::SLOTS_CLASSIC, QStringLiteral("inClassicSlotsLobby"));
}

std::vector<GameRoomPtr> LobbyModel::gameRooms() const {
    return currentLobby_ ? currentLobby_->gameRooms() : std::vector<GameRoomPtr>{};
}

GameRoomPtr LobbyModel::currentGameRoom() const { return currentLobby_ ? currentLobby_->currentGameRoom() : nullptr; }

void LobbyModel::setCurrentCasinoGame(const GameRoomPtr& room) {
    if (currentCasinoGame_ == room) return;
    currentCasinoGame_ = room;
    dispatchPropertyChange(QStringLiteral("currentCasinoGame"), {}, {}, false);
}

// Counts the rooms of the current lobby, not those of the whole row.
qint32 LobbyModel::totalCities() const {
    return currentLobby_ ? static_cast<qint32>(currentLobby_->gameRooms().size()) : 0;
}

qint32 LobbyModel::currentCityIndex() const { return currentLobby_ ? currentLobby_->index : 0; }

void LobbyModel::setCurrentCityIndex(qint32 index) {
    // The city-change command announces the move by its own event.
    if (!currentLobby_ || currentLobby_->index == index) return;
    // Kept before the overwrite, because the change reports the old index beside the new one.
    const qint32 old = currentLobby_->index;
    currentLobby_->index = index;
    dispatchPropertyChange(QStringLiteral("currentCityIndex"), old, index, false);
}

bool LobbyModel::isCurrentRoomNormalBingo() const {
    auto room = currentGameRoom();
    return room && room->lobbyType() == LobbyVO::BINGO_NORMAL;
}

bool LobbyModel::isCurrentRoomSpecial() const {
    auto room = currentGameRoom();
    return room && room->lobbyType() == LobbyVO::BINGO_SPECIAL;
}

bool LobbyModel::isCurrentRoomClassicSlot() const {
    auto room = currentGameRoom();
    return room && room->isClassicSlot();
}

void LobbyModel::setIsInitialized(bool value) {
    if (isInitialized_ == value) return;
    isInitialized_ = value;
    // The check above leaves a real change only, so the negated value is the old one.
    dispatchPropertyChange(QStringLiteral("isInitialized"), !value, value, false);
}

// Replaces the earlier result completely; a value that is not an array is treated like an empty
// list. The lobby of the first record decides which flag is set and so which lobby becomes
// current.
void LobbyModel::parseResult(const Json& lobbies) {
    allCities_.clear();
    lobbyMap_.clear();
    lobbies_.clear();
    LobbyPtr first;
    if (lobbies.is_array()) {
        for (const Json& record : lobbies) {
            auto lobby = makeVO<LobbyVO>(record);
            if (!first) first = lobby;
            // A repeated key replaces the lobby but keeps its place. Records with keys A, B, A
            // leave the third lobby, then B, in the keyed list, while lobbies_ holds all three.
            auto same = std::find_if(lobbyMap_.begin(), lobbyMap_.end(),
                                     [&](const auto& entry) { return entry.first == lobby->key; });
            if (same == lobbyMap_.end())
                lobbyMap_.emplace_back(lobby->key, lobby);
            else
                same->second = lobby;
            lobbies_.push_back(lobby);
        }
    }
    // Built from the keyed list, so rooms of a replaced lobby are left out. The order matters to
    // the searches that stop at the first match.
    for (const auto& [key, lobby] : lobbyMap_)
        allCities_.insert(allCities_.end(), lobby->gameRooms().begin(), lobby->gameRooms().end());

    if (!first) {
        // Nothing to stand in: the rooms of the previous result are gone.
        currentLobby_ = nullptr;
    } else if (first->key == LobbyVO::BINGO_NORMAL) {
        // The other flags are cleared directly, without notices of their own; the setter below
        // then sends one for the lobby entered.
        inSpecialtyLobby_ = inClassicSlotsLobby_ = false;
        setInNormalLobby(true);
        // Needed when the flag was already true: the setter then returns early, and the current
        // lobby would still be the object from the previous result.
        currentLobby_ = getLobbyByType(LobbyVO::BINGO_NORMAL);
    } else if (first->key == LobbyVO::BINGO_SPECIAL) {
        inNormalLobby_ = inClassicSlotsLobby_ = false;
        setInSpecialtyLobby(true);
        currentLobby_ = getLobbyByType(LobbyVO::BINGO_SPECIAL);
    } else if (first->key == LobbyVO::SLOTS_CLASSIC) {
        inNormalLobby_ = inSpecialtyLobby_ = false;
        setInClassicSlotsLobby(true);
        currentLobby_ = getLobbyByType(LobbyVO::SLOTS_CLASSIC);
    }
    isInitialized_ = true;
}

// Moves the index without any notice, unlike setCurrentCityIndex. A negative index becomes 0, and
// there is no upper limit here.
void LobbyModel::setCurrentRoomByIndex(qint32 index) {
    if (currentLobby_) currentLobby_->index = std::max(index, 0);
}

GameRoomPtr LobbyModel::getRoomByIndex(qint32 index) const {
    const auto rooms = gameRooms();
    if (rooms.empty()) return nullptr;
    // An index outside the list falls back to the first room: with four rooms both -1 and 4 give
    // room 0. Null means that there are no rooms.
    if (index < 0 || index >= static_cast<qint32>(rooms.size())) return rooms.front();
    return rooms[static_cast<size_t>(index)];
}

// Expects the rooms in ascending order of level, as it stops at the first one that asks for more.
// With requirements 1, 5, 10 and level 7 it returns the room for 5. The first room is returned
// even when the level is below its requirement.
GameRoomPtr LobbyModel::getRoomForLevel(qint32 level, bool searchAll) const {
    const std::vector<GameRoomPtr> rooms = searchAll ? allCities_ : gameRooms();
    if (rooms.empty()) return nullptr;
    log(QStringLiteral("Looking for city for level ") + QString::number(level));
    GameRoomPtr candidate = rooms.front();
    for (const GameRoomPtr& room : rooms) {
        log(QStringLiteral("Checking city: ") + room->name + QStringLiteral(" with LEVEL requirement: ") +
            QString::number(room->level));
        if (room->level > level) return candidate;
        candidate = room;
    }
    return candidate;
}

// Searching all rooms takes precedence over the lobby key, and without either the current lobby is
// used. An unknown key gives null.
GameRoomPtr LobbyModel::getRoomForNextLevel(qint32 level, bool searchAll, const QString& lobbyKey) const {
    std::vector<GameRoomPtr> rooms;
    if (searchAll) {
        rooms = allCities_;
    } else if (!lobbyKey.isEmpty()) {
        if (auto lobby = getLobbyByType(lobbyKey)) rooms = lobby->gameRooms();
    } else {
        rooms = gameRooms();
    }
    if (rooms.empty()) return nullptr;
    log(QStringLiteral("Looking for next city after level ") + QString::number(level));
    for (const GameRoomPtr& room : rooms) {
        log(QStringLiteral("Checking city: ") + room->name + QStringLiteral(" with LEVEL requirement: ") +
            QString::number(room->level));
        // The requirement must lie strictly above the level: with 1, 5, 10 and level 5 the room
        // for 10 is returned, if it is playable.
        if (room->level > level && room->isPlayable()) return room;
    }
    return nullptr;
}

GameRoomPtr LobbyModel::getRoomByRealCityId(qint32 id) const {
    auto found =
        std::find_if(allCities_.begin(), allCities_.end(), [&](const GameRoomPtr& room) { return room->realId == id; });
    return found == allCities_.end() ? nullptr : *found;
}

// A room that is coming soon counts as locked even when it is unlocked; with no current room the
// answer is false.
bool LobbyModel::isCurrentRoomLocked() const {
    auto room = currentGameRoom();
    return room && (!room->unlocked() || room->isComingSoon);
}

LobbyPtr LobbyModel::getLobbyByType(const QString& key) const {
    auto found =
        std::find_if(lobbyMap_.begin(), lobbyMap_.end(), [&](const auto& entry) { return entry.first == key; });
    return found == lobbyMap_.end() ? nullptr : found->second;
}

// Compares pointers, so a lobby kept from an earlier result gives -1 after a new parse, even if
// its key is the same.
qint32 LobbyModel::getLobbyIndex(const LobbyPtr& lobby) const {
    auto found = std::find(lobbies_.begin(), lobbies_.end(), lobby);
    return found == lobbies_.end() ? -1 : static_cast<qint32>(found - lobbies_.begin());
}

// Highest requirement first: for rooms at 2, 6, 4, 9 and level 6 the result is 6, 4, 2. Equal
// levels keep their order because the sort is stable, and an empty test excludes nothing.
std::vector<GameRoomPtr> LobbyModel::retrieveAllLockedRoomsAtOrBelowLevel(qint32 level, const RoomTest& exclude) const {
    std::vector<GameRoomPtr> rooms;
    for (const GameRoomPtr& room : allCities_)
        if (!room->unlocked() && room->level <= level && (!exclude || !exclude(room))) rooms.push_back(room);
    if (rooms.size() > 1)
        std::stable_sort(rooms.begin(), rooms.end(),
                         [](const GameRoomPtr& a, const GameRoomPtr& b) { return a->level > b->level; });
    return rooms;
}

}  // namespace caldmere
