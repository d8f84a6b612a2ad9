#pragma once
// The bingo room the player joined and its current round. Writable properties send a binding
// notice when a write changes them; an equal write does nothing. Announced as GAME_ROOM_MODEL.

#include "core/models/AbstractModel.h"
#include "core/records/Json.h"

#include <memory>
#include <vector>

namespace caldmere {

class RaceRoomModel;
class RoundResultDTO;
class UserReceivedCardsDTO;

class IGameRoomModel : public virtual IBingoModel {
public:
    virtual QString roomId() const = 0;
    virtual void setRoomId(const QString& id) = 0;
    // The round under way.
    virtual QString roundId() const = 0;
    virtual void setRoundId(const QString& id) = 0;
    // The last round's result: an empty result at first and after clear.
    virtual std::shared_ptr<RoundResultDTO> roundResultDTO() const = 0;
    virtual void setRoundResultDTO(const std::shared_ptr<RoundResultDTO>& result) = 0;
    // Inside a room, bingo or slot machine.
    virtual bool inGameRoom() const = 0;
    virtual void setInGameRoom(bool inRoom) = 0;
    // The player has cards in the round and the round is running.
    virtual bool playing() const = 0;
    // The round that ended or was left last; empty at first.
    virtual QString lastPlayedRoundId() const = 0;
    virtual void setLastPlayedRoundId(const QString& id) = 0;
    // Treasure chests collected on the cards this round.
    virtual qint32 treasureChestCount() const = 0;
    virtual void setTreasureChestCount(qint32 count) = 0;
    // The player's cards in this round.
    virtual qint32 cardsPlaying() const = 0;
    virtual void setCardsPlaying(qint32 count) = 0;
    // Tokens per card.
    virtual qint32 cardCost() const = 0;
    virtual void setCardCost(qint32 tokens) = 0;
    // Players in the room: 1 at first and after clear; a write of 0 is ignored.
    virtual qint32 currentPlayerCount() const = 0;
    virtual void setCurrentPlayerCount(qint32 count) = 0;
    // Cards in play in the room.
    virtual qint32 totalCards() const = 0;
    virtual void setTotalCards(qint32 count) = 0;
    virtual qint32 bingosLeft() const = 0;
    virtual void setBingosLeft(qint32 count) = 0;
    virtual qint32 bingosCalled() const = 0;
    virtual void setBingosCalled(qint32 count) = 0;
    // The round still accepts card purchases.
    virtual bool isOpenToJoin() const = 0;
    virtual void setIsOpenToJoin(bool open) = 0;
    // The round is calling numbers.
    virtual void setIsRunning(bool running) = 0;
    // The countdown before the next round, as the server last reported it.
    virtual qint32 countDownSeconds() const = 0;
    virtual void setCountDownSeconds(qint32 seconds) = 0;
    // Seconds left on the countdown shown.
    virtual qint32 currentCountDownSeconds() const = 0;
    virtual void setCurrentCountDownSeconds(qint32 seconds) = 0;
    // The round's winners as the server reports them.
    virtual Json winners() const = 0;
    virtual void setWinners(const Json& winners) = 0;
    // A card purchase is under way.
    virtual bool purchasePending() const = 0;
    virtual void setPurchasePending(bool pending) = 0;
    // Card buying is blocked (end-of-round and level-up screens).
    virtual bool disablePurchasing() const = 0;
    virtual void setDisablePurchasing(bool disabled) = 0;
    // Cards are bought for the coming or running round.
    virtual bool boughtCards() const = 0;
    virtual void setBoughtCards(bool bought) = 0;
    // The round for which cards were last received.
    virtual QString lastActiveRoundId() const = 0;
    virtual void setLastActiveRoundId(const QString& id) = 0;
    // The room's game type: "normal", "special-collection", "race" or "slot".
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
    // A room state name.
    virtual QString state() const = 0;
    virtual void setState(const QString& state) = 0;
    // The type is "race".
    virtual bool isRace() const = 0;
    // The card purchase of this round succeeded; at the round's end it stays true only when the
    // round ended with the player's cards in play.
    virtual bool hasBoughtCards() const = 0;
    virtual void setHasBoughtCards(bool bought) = 0;

    // Race mode.
    virtual qint32 raceGameCost() const = 0;
    virtual void setRaceGameCost(qint32 cost) = 0;
    virtual Json players() const = 0;
    virtual void setPlayers(const Json& players) = 0;
    virtual Json otherPlayers() const = 0;
    virtual void setOtherPlayers(const Json& players) = 0;
    virtual void setPointsPerUser(const Json& points) = 0;
    virtual qint32 currentPoints() const = 0;
    virtual void setCurrentPoints(qint32 points) = 0;
    virtual std::shared_ptr<RaceRoomModel> raceRoomModel() const = 0;
    virtual void setRaceRoomModel(const std::shared_ptr<RaceRoomModel>& room) = 0;
    virtual qint32 currentPlace() const = 0;
    virtual void setCurrentPlace(qint32 place) = 0;

    // The round's numbers still to be called, in calling order; each number called is taken off
    // the front of this very list.
    virtual std::vector<qint32>& uncalledNumbers() = 0;
    virtual void setUncalledNumbers(std::vector<qint32> numbers) = 0;
    // The super-charged power-up is among the active full-round power-ups.
    virtual bool isSuperCharged() const = 0;
    virtual bool isDoubleXPActive() const = 0;
    virtual bool isDoublePayoutActive() const = 0;
    // Power-ups that act for the whole round, in the order activated.
    virtual std::vector<qint32> activeFullRoundPowerUps() const = 0;
    // The cards of a purchase reply, kept until the first called number or until the room is left.
    virtual std::shared_ptr<UserReceivedCardsDTO> cardsCache() const = 0;
    virtual void setCardsCache(const std::shared_ptr<UserReceivedCardsDTO>& cards) = 0;

    // Ends the room: the counts, flags and ids back to their first values, and no full-round power-ups.
    virtual void clear() = 0;
    // Empties the full-round power-ups.
    virtual void disablePowerUps() = 0;
    virtual void activateFullRoundPowerUp(qint32 powerUpId) = 0;

    // The slot-machine screen has finished building; a change sends a binding notice only.
    virtual bool slotsViewReady() const = 0;
    virtual void setSlotsViewReady(bool ready) = 0;
};

}  // namespace caldmere
