#pragma once
// One lobby of the lobby list, with a room for each of its cities. `index` is the lobby's current
// room, so each lobby remembers its own.

#include "core/records/GameRoomVO.h"

#include <vector>

namespace caldmere {

class LobbyVO : public AbstractVO {
public:
    static inline const QString BINGO_NORMAL = QStringLiteral("bingo-normal");
    static inline const QString BINGO_SPECIAL = QStringLiteral("bingo-special");
    static inline const QString SLOTS_CLASSIC = QStringLiteral("classic-slots");
    static inline const QString VIDEO_SLOTS = QStringLiteral("video-slots");

    qint32 id = 0;
    QString name;
    QString description;
    QString key;
    QString type;
    qint32 index = 0;
    JsonList cities;

    const std::vector<GameRoomPtr>& gameRooms() const { return gameRooms_; }
    // The room at `index`; none when the index is outside the rooms.
    GameRoomPtr currentGameRoom() const;

    CALDMERE_FIELDS(LobbyVO, AbstractVO, CALDMERE_FIELD(LobbyVO, id), CALDMERE_FIELD(LobbyVO, name),
                    CALDMERE_FIELD(LobbyVO, description), CALDMERE_FIELD(LobbyVO, key), CALDMERE_FIELD(LobbyVO, type),
                    CALDMERE_FIELD(LobbyVO, index), CALDMERE_FIELD(LobbyVO, cities))

protected:
    void setData(const Json& source) override;

private:
    std::vector<GameRoomPtr> gameRooms_;
};

using LobbyPtr = std::shared_ptr<LobbyVO>;

}  // namespace caldmere
