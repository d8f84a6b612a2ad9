/*
 * Keeps the room's identity, the round's counters and flags, the race figures and the full-round
 * power-ups behind IGameRoomModel. Plain getters hand back the stored field, while playing(),
 * isRace() and the power-up questions are worked out on each call, so no second copy has to be
 * kept in step. Shared pointers and the reference from uncalledNumbers() lead callers to the live
 * object, whereas activeFullRoundPowerUps() returns a copy.
 */
#pragma once
// The client's view of the bingo room it is in and of the round running there. A passive store:
// its writers announce the change themselves with dispatchModelUpdated().

#include "core/contracts/IGameRoomModel.h"

namespace caldmere {

class GameRoomModel : public AbstractModel, public IGameRoomModel {
public:
    GameRoomModel();

    QString updateEventConstant() const override { return ModelUpdateEvent::GAME_ROOM_MODEL; }
    QString toString() const override;

    QString roomId() const override { return roomId_; }
    void setRoomId(const QString& id) override;
    QString roundId() const override { return roundId_; }
    void setRoundId(const QString& id) override;
    // The caller shares the object with the model. A later setRoundResultDTO() or clear() points
    // the model at another one and leaves the caller's as it is.
    std::shared_ptr<RoundResultDTO> roundResultDTO() const override { return roundResultDTO_; }
    void setRoundResultDTO(const std::shared_ptr<RoundResultDTO>& result) override;
    bool inGameRoom() const override { return inGameRoom_; }
    void setInGameRoom(bool inRoom) override;
    // Both conditions must hold: two cards in a round that is not running give false, and so does
    // a running round watched with no cards.
    bool playing() const override { return cardsPlaying_ > 0 && isRunning_; }
    QString lastPlayedRoundId() const override { return lastPlayedRoundId_; }
    void setLastPlayedRoundId(const QString& id) override;
    qint32 treasureChestCount() const override { return treasureChestCount_; }
    void setTreasureChestCount(qint32 count) override;
    qint32 cardsPlaying() const override { return cardsPlaying_; }
    void setCardsPlaying(qint32 count) override;
    qint32 cardCost() const override { return cardCost_; }
    void setCardCost(qint32 tokens) override;
    qint32 currentPlayerCount() const override { return currentPlayerCount_; }
    void setCurrentPlayerCount(qint32 count) override;
    qint32 totalCards() const override { return totalCards_; }
    void setTotalCards(qint32 count) override;
    qint32 bingosLeft() const override { return bingosLeft_; }
    void setBingosLeft(qint32 count) override;
    qint32 bingosCalled() const override { return bingosCalled_; }
    void setBingosCalled(qint32 count) override;
    bool isOpenToJoin() const override { return isOpenToJoin_; }
    void setIsOpenToJoin(bool open) override;
    // A plain write without writeProperty(). The flag has no getter of its own and shows only
    // through playing(), so a change of playing() caused here is not reported as a property
    // change.
    void setIsRunning(bool running) override { isRunning_ = running; }
    qint32 countDownSeconds() const override { return countDownSeconds_; }
    void setCountDownSeconds(qint32 seconds) override;
    qint32 currentCountDownSeconds() const override { return currentCountDownSeconds_; }
    void setCurrentCountDownSeconds(qint32 seconds) override;
    Json winners() const override { return winners_; }
    void setWinners(const Json& winners) override;
    bool purchasePending() const override { return purchasePending_; }
    void setPurchasePending(bool pending) override;
    bool disablePurchasing() const override { return disablePurchasing_; }
    void setDisablePurchasing(bool disabled) override;
    bool boughtCards() const override { return boughtCards_; }
    void setBoughtCards(bool bought) override;
    QString lastActiveRoundId() const override { return lastActiveRoundId_; }
    void setLastActiveRoundId(const QString& id) override;
    QString type() const override { return type_; }
    void setType(const QString& type) override;
    QString state() const override { return state_; }
    void setState(const QString& state) override;
    // Compares the whole string with case, so "Race" or an unset type counts as not a race.
    bool isRace() const override { return type_ == QStringLiteral("race"); }
    bool hasBoughtCards() const override { return hasBoughtCards_; }
    void setHasBoughtCards(bool bought) override;

    qint32 raceGameCost() const override { return raceGameCost_; }
    void setRaceGameCost(qint32 cost) override;
    Json players() const override { return players_; }
    void setPlayers(const Json& players) override;
    Json otherPlayers() const override { return otherPlayers_; }
    void setOtherPlayers(const Json& players) override;
    // Also a plain write without writeProperty(); readers get the value through pointsPerUser(),
    // which this class adds beside the interface's methods.
    void setPointsPerUser(const Json& points) override { pointsPerUser_ = points; }
    qint32 currentPoints() const override { return currentPoints_; }
    void setCurrentPoints(qint32 points) override;
    std::shared_ptr<RaceRoomModel> raceRoomModel() const override { return raceRoomModel_; }
    void setRaceRoomModel(const std::shared_ptr<RaceRoomModel>& room) override;
    qint32 currentPlace() const override { return currentPlace_; }
    void setCurrentPlace(qint32 place) override;

    // Returns a mutable reference and may allocate on the first call, which is why it is not const
    // like the getters around it.
    std::vector<qint32>& uncalledNumbers() override;
    void setUncalledNumbers(std::vector<qint32> numbers) override;
    bool isSuperCharged() const override;
    bool isDoubleXPActive() const override;
    bool isDoublePayoutActive() const override;
    // Copies the list, so a caller can loop over it while power-ups are activated or reset.
    // activeFullRoundPowerUpList() shares the live list instead.
    std::vector<qint32> activeFullRoundPowerUps() const override { return *activeFullRoundPowerUps_; }
    std::shared_ptr<UserReceivedCardsDTO> cardsCache() const override { return cardsCache_; }
    void setCardsCache(const std::shared_ptr<UserReceivedCardsDTO>& cards) override;

    void clear() override;
    // Affects only the full-round power-ups; clear() calls it as its last step, and it can be
    // called alone to drop them while the room stays set.
    void disablePowerUps() override;
    void activateFullRoundPowerUp(qint32 powerUpId) override;

    bool slotsViewReady() const override { return slotsViewReady_; }
    void setSlotsViewReady(bool ready) override;

    // The points per user as last written; only the race mode writes them.
    const Json& pointsPerUser() const { return pointsPerUser_; }
    // The list the full-round power-ups are held in; disablePowerUps() starts a new one.
    std::shared_ptr<const std::vector<qint32>> activeFullRoundPowerUpList() const { return activeFullRoundPowerUps_; }

private:
    // Takes one of the PowerupDTO kinds, the same numbering that activateFullRoundPowerUp() is
    // expected to store.
    bool hasFullRoundPowerUp(qint32 kind) const;

    QString roomId_;
    QString roundId_;
    QString lastActiveRoundId_;
    QString lastPlayedRoundId_ = QStringLiteral("");
    bool inGameRoom_ = false;
    // Separate from boughtCards_ below; no setter keeps the two in step.
    bool hasBoughtCards_ = false;
    bool boughtCards_ = false;
    bool purchasePending_ = false;
    bool disablePurchasing_ = false;
    qint32 cardsPlaying_ = 0;
    // Read only by playing(), together with cardsPlaying_.
    bool isRunning_ = false;
    qint32 countDownSeconds_ = 0;
    qint32 currentCountDownSeconds_ = 0;
    // The starting count is one, and since the setter ignores zero, the field drops to zero by no
    // path in this class.
    qint32 currentPlayerCount_ = 1;
    qint32 totalCards_ = 0;
    qint32 bingosLeft_ = 0;
    qint32 bingosCalled_ = 0;
    bool isOpenToJoin_ = false;
    Json winners_;
    // Filled by the constructor and refilled by clear(); only setRoundResultDTO() can make it
    // null.
    std::shared_ptr<RoundResultDTO> roundResultDTO_;
    qint32 treasureChestCount_ = 0;
    qint32 cardCost_ = 0;
    // Null until uncalledNumbers() is first called, then never reset or reassigned, because
    // callers may hold a reference to the vector it owns.
    std::unique_ptr<std::vector<qint32>> uncalledNumbers_;
    std::shared_ptr<UserReceivedCardsDTO> cardsCache_;
    // Must never be null, as the lookups, the copying getter and activateFullRoundPowerUp()
    // dereference it unchecked. A reset therefore assigns a new empty list, not a null pointer.
    std::shared_ptr<std::vector<qint32>> activeFullRoundPowerUps_ = std::make_shared<std::vector<qint32>>();
    // Decides isRace() and outlasts clear(); it changes only through setType().
    QString type_;
    // Changed only by setSlotsViewReady(), which compares and dispatches by itself.
    bool slotsViewReady_ = false;
    QString state_;
    Json players_;
    Json otherPlayers_;
    qint32 currentPlace_ = 0;
    qint32 currentPoints_ = 0;
    Json pointsPerUser_;
    qint32 raceGameCost_ = 0;
    std::shared_ptr<RaceRoomModel> raceRoomModel_;
};

}  // namespace caldmere
