/*
 * Holds a room's settings and answers what kind of room it is. A fill copies the listed keys, and
 * `setData` then derives the rest. Two separate values sort rooms: `type`, the room's own kind,
 * and the lobby type, which a lobby stamps on each room after building it. Questions that read the
 * lobby type therefore answer for that lobby only once the stamp is done.
 */
#pragma once
// One city of a lobby: a bingo room, a special-collection room, a race room or a classic slot
// machine. Filled from the lobby list by key copying; the fields that the client changes later
// (lobby, position, unlocked) send a binding notice on the room's own dispatcher when they change.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

// Declared only, which is enough for the `shared_ptr` members; code that builds or reads these
// records must include their headers.
class SlotMachineDTO;
class TournamentDTO;

class GameRoomVO : public AbstractVO, public Bindable {
public:
    static inline const QString NORMAL_GAME_TYPE = QStringLiteral("normal");
    static inline const QString SPECIAL_COLLECTIONS_TYPE = QStringLiteral("special-collection");
    static inline const QString RACE_GAME_TYPE = QStringLiteral("race");
    static inline const QString CLASSIC_SLOT_GAME_TYPE = QStringLiteral("slot");

    qint32 id = 0;
    qint32 realId = 0;
    // `realId` as text; a fill overwrites whatever the source had under this name.
    QString realCityId;
    QString name;
    // When the copied keys leave it empty, it is made from `name`; a name that already has a space
    // is taken unchanged.
    QString displayName;
    QString description;
    QString key;
    QString type;
    qint32 level = 0;
    bool isComingSoon = false;
    qint32 costPerCard = 0;
    qint32 restoreCardPrice = 0;
    qint32 cardDaubsCheckPrice = 0;
    qint32 xpPerDaub = 0;
    qint32 coinSlotLow = 0;
    qint32 coinSlotHigh = 0;
    qint32 timeBetweenNumbers = 0;
    qint32 powerUpCooldown = 0;
    qint32 daubsToActivatePowerUp = 0;
    bool freePowerUps = false;
    JsonList permittedPowerUps;
    Json powerUpOdds;
    QString pattern;
    // Not in the field list: built from the source's `tournament` key, and left as it was when the
    // key is missing.
    std::shared_ptr<TournamentDTO> tournamentDTO;
    QString collectionGroupIcon;
    QString levelUpIcon;
    QString imageUrl;
    QString backgroundImageUrl;
    QString paytableImageUrl;
    JsonList bets;
    // For a classic slot with bets, these two become the first and last of `bets`; other rooms
    // keep the copied values.
    qint32 minBet = 0;
    qint32 maxBet = 0;
    qint32 defaultBet = 0;
    qint32 lines = 0;
    qint32 slotBigWinRate = 0;
    QString chatRoom;
    // Built only for a classic slot with at least one bet whose source has `slotMachine`, so it
    // can be null and must be tested.
    std::shared_ptr<SlotMachineDTO> slotMachineDTO;
    qint32 externalGameId = 0;
    QString swfUrl;
    Json flashVars;

    const QString& lobbyType() const { return lobbyType_; }
    void setLobbyType(QString value);
    qint32 cityIndex() const { return cityIndex_; }
    void setCityIndex(qint32 value);
    bool unlocked() const { return unlocked_; }
    void setUnlocked(bool value);

    // Exact, case-sensitive matches: the key "Berlin" would not count.
    bool isBerlin() const { return key == QLatin1String("berlin"); }
    bool isWashington() const { return key == QLatin1String("washington"); }
    bool isBlackout() const { return pattern == QLatin1String("Blackout"); }
    bool isPowerUpsFree() const { return freePowerUps; }
    // These three go by the lobby, while the tests below go by the room's own `type`, so
    // `isNormalBingo` and `isBingo` can differ for one room.
    bool isNormalBingo() const { return lobbyType_ == QLatin1String("bingo-normal"); }
    bool isSpecialBingo() const { return lobbyType_ == QLatin1String("bingo-special"); }
    bool isVideoSlot() const { return lobbyType_ == QLatin1String("video-slots"); }
    bool isClassicSlot() const { return type == CLASSIC_SLOT_GAME_TYPE; }
    bool isBingo() const { return type == NORMAL_GAME_TYPE; }
    bool isRaceRoom() const { return type == RACE_GAME_TYPE; }
    bool isSpecialCollection() const { return type == SPECIAL_COLLECTIONS_TYPE; }
    // A race or special-collection room is never playable by this test, even when it is not marked
    // as coming soon.
    bool isPlayable() const { return !isComingSoon && (isBingo() || isClassicSlot()); }

    // Parts two capitalised words written together: "NewYork" reads "New York".
    static QString expandSpaces(const QString& text);

    // A new member must be listed here to be copied, or be set in `setData`. The three private
    // values are listed by setter, so a fill takes the same path as a later change.
    CALDMERE_FIELDS(GameRoomVO, AbstractVO, CALDMERE_FIELD(GameRoomVO, id), CALDMERE_FIELD(GameRoomVO, realId),
                    CALDMERE_FIELD(GameRoomVO, realCityId), CALDMERE_FIELD(GameRoomVO, name),
                    CALDMERE_FIELD(GameRoomVO, displayName), CALDMERE_FIELD(GameRoomVO, description),
                    CALDMERE_FIELD(GameRoomVO, key), CALDMERE_FIELD(GameRoomVO, type),
                    ::caldmere::property("lobbyType", &GameRoomVO::setLobbyType),
                    ::caldmere::property("cityIndex", &GameRoomVO::setCityIndex), CALDMERE_FIELD(GameRoomVO, level),
                    ::caldmere::property("unlocked", &GameRoomVO::setUnlocked),
                    CALDMERE_FIELD(GameRoomVO, isComingSoon), CALDMERE_FIELD(GameRoomVO, costPerCard),
                    CALDMERE_FIELD(GameRoomVO, restoreCardPrice), CALDMERE_FIELD(GameRoomVO, cardDaubsCheckPrice),
                    CALDMERE_FIELD(GameRoomVO, xpPerDaub), CALDMERE_FIELD(GameRoomVO, coinSlotLow),
                    CALDMERE_FIELD(GameRoomVO, coinSlotHigh), CALDMERE_FIELD(GameRoomVO, timeBetweenNumbers),
                    CALDMERE_FIELD(GameRoomVO, powerUpCooldown), CALDMERE_FIELD(GameRoomVO, daubsToActivatePowerUp),
                    CALDMERE_FIELD(GameRoomVO, freePowerUps), CALDMERE_FIELD(GameRoomVO, permittedPowerUps),
                    CALDMERE_FIELD(GameRoomVO, powerUpOdds), CALDMERE_FIELD(GameRoomVO, pattern),
                    CALDMERE_FIELD(GameRoomVO, collectionGroupIcon), CALDMERE_FIELD(GameRoomVO, levelUpIcon),
                    CALDMERE_FIELD(GameRoomVO, imageUrl), CALDMERE_FIELD(GameRoomVO, backgroundImageUrl),
                    CALDMERE_FIELD(GameRoomVO, paytableImageUrl), CALDMERE_FIELD(GameRoomVO, bets),
                    CALDMERE_FIELD(GameRoomVO, minBet), CALDMERE_FIELD(GameRoomVO, maxBet),
                    CALDMERE_FIELD(GameRoomVO, defaultBet), CALDMERE_FIELD(GameRoomVO, lines),
                    CALDMERE_FIELD(GameRoomVO, slotBigWinRate), CALDMERE_FIELD(GameRoomVO, chatRoom),
                    CALDMERE_FIELD(GameRoomVO, externalGameId), CALDMERE_FIELD(GameRoomVO, swfUrl),
                    CALDMERE_FIELD(GameRoomVO, flashVars))

protected:
    void setData(const Json& source) override;

private:
    // Private, so that outside changes pass through the setters, where the notice is sent.
    QString lobbyType_;
    // 1 for the first room of a lobby; 0 until a lobby or the source gives a position.
    qint32 cityIndex_ = 0;
    bool unlocked_ = false;
};

using GameRoomPtr = std::shared_ptr<GameRoomVO>;

}  // namespace caldmere
