/*
 * Stands in for the room model with plain public fields that a test sets or reads directly, while
 * the code under test goes through the interface. Some accessors share a field; the rest return an
 * empty value and their setters discard what they are given. Setters only store, with no
 * notification or check, so a test must arrange related values itself.
 */
#pragma once
// A game-room model that keeps the round ids, the countdown, the race flag, whether the player is in
// a room with cards, the uncalled numbers, the purchase cache and the bingo and chest counts; the
// tests of the room states, the channel, the daily claim and the cards need nothing else of it,
// besides the bingos called and the full-round power-ups, which it records.

#include "core/contracts/IGameRoomModel.h"

namespace caldmere::testing {

class GameRoomFake : public AbstractModel, public IGameRoomModel {
public:
    // The interface only reads this flag; a test sets it on the field.
    bool race = false;
    QString round;
    // Assign this directly: the interface's setter for it does nothing.
    qint32 countDown = 0;
    std::vector<qint32> numbers;
    bool inRoom = false;
    qint32 cards = 0;
    // Feeds playing() and has no working setter in the interface, so a test turns it on here.
    bool running = false;
    // Separate from hasBought: each has its own getter and setter, and setting one leaves the
    // other as it was.
    bool purchase = false;
    bool hasBought = false;
    QString lastActive;
    qint32 bingos = 0;
    qint32 bingosDone = 0;
    qint32 chests = 0;
    std::vector<qint32> fullRound;
    // Null until a test or the code under test stores one; the object is shared with whoever
    // stored it, not copied.
    std::shared_ptr<UserReceivedCardsDTO> cache;
    QString roomId() const override { return {}; }
    void setRoomId(const QString&) override {}
    QString roundId() const override { return round; }
    void setRoundId(const QString& id) override { round = id; }
    // Always null, even after the setter was called, so code under test that reads a result must
    // cope with none.
    std::shared_ptr<RoundResultDTO> roundResultDTO() const override { return {}; }
    void setRoundResultDTO(const std::shared_ptr<RoundResultDTO>&) override {}
    bool inGameRoom() const override { return inRoom; }
    void setInGameRoom(bool in) override { inRoom = in; }
    // Needs both cards and a running round: 2 cards with running false is not playing, nor is a
    // running round with 0 cards.
    bool playing() const override { return cards > 0 && running; }
    QString lastPlayedRoundId() const override { return {}; }
    void setLastPlayedRoundId(const QString&) override {}
    qint32 treasureChestCount() const override { return chests; }
    void setTreasureChestCount(qint32 count) override { chests = count; }
    qint32 cardsPlaying() const override { return cards; }
    void setCardsPlaying(qint32 count) override { cards = count; }
    qint32 cardCost() const override { return {}; }
    void setCardCost(qint32) override {}
    qint32 currentPlayerCount() const override { return {}; }
    void setCurrentPlayerCount(qint32) override {}
    qint32 totalCards() const override { return {}; }
    void setTotalCards(qint32) override {}
    qint32 bingosLeft() const override { return bingos; }
    void setBingosLeft(qint32 count) override { bingos = count; }
    qint32 bingosCalled() const override { return bingosDone; }
    void setBingosCalled(qint32 count) override { bingosDone = count; }
    bool isOpenToJoin() const override { return {}; }
    void setIsOpenToJoin(bool) override {}
    // Discarded, so code under test that starts or ends a round through the interface does not
    // change playing().
    void setIsRunning(bool) override {}
    qint32 countDownSeconds() const override { return countDown; }
    void setCountDownSeconds(qint32) override {}
    qint32 currentCountDownSeconds() const override { return {}; }
    void setCurrentCountDownSeconds(qint32) override {}
    Json winners() const override { return {}; }
    void setWinners(const Json&) override {}
    bool purchasePending() const override { return {}; }
    void setPurchasePending(bool) override {}
    bool disablePurchasing() const override { return {}; }
    void setDisablePurchasing(bool) override {}
    bool boughtCards() const override { return purchase; }
    void setBoughtCards(bool bought) override { purchase = bought; }
    QString lastActiveRoundId() const override { return lastActive; }
    void setLastActiveRoundId(const QString& id) override { lastActive = id; }
    QString type() const override { return {}; }
    void setType(const QString&) override {}
    QString state() const override { return {}; }
    void setState(const QString&) override {}
    bool isRace() const override { return race; }
    bool hasBoughtCards() const override { return hasBought; }
    void setHasBoughtCards(bool bought) override { hasBought = bought; }
    qint32 raceGameCost() const override { return {}; }
    void setRaceGameCost(qint32) override {}
    Json players() const override { return {}; }
    void setPlayers(const Json&) override {}
    Json otherPlayers() const override { return {}; }
    void setOtherPlayers(const Json&) override {}
    void setPointsPerUser(const Json&) override {}
    qint32 currentPoints() const override { return {}; }
    void setCurrentPoints(qint32) override {}
    // Null even when race is true; the flag alone marks a race here.
    std::shared_ptr<RaceRoomModel> raceRoomModel() const override { return {}; }
    void setRaceRoomModel(const std::shared_ptr<RaceRoomModel>&) override {}
    qint32 currentPlace() const override { return {}; }
    void setCurrentPlace(qint32) override {}
    // Hands out the stored list itself, so removing a number through the reference changes what
    // later calls see. Replacing the list keeps the reference usable but invalidates iterators
    // into it.
    std::vector<qint32>& uncalledNumbers() override { return numbers; }
    void setUncalledNumbers(std::vector<qint32> list) override { numbers = std::move(list); }
    bool isSuperCharged() const override { return {}; }
    bool isDoubleXPActive() const override { return {}; }
    bool isDoublePayoutActive() const override { return {}; }
    // Returns a copy, unlike the uncalled numbers: changing it does not touch the record.
    std::vector<qint32> activeFullRoundPowerUps() const override { return fullRound; }
    std::shared_ptr<UserReceivedCardsDTO> cardsCache() const override { return cache; }
    void setCardsCache(const std::shared_ptr<UserReceivedCardsDTO>& cards) override { cache = cards; }
    // Keeps every field as it is, so values survive a clear; use a new fake where a fresh state
    // matters.
    void clear() override {}
    // Leaves the recorded power-ups in place, so a test can still read them afterwards.
    void disablePowerUps() override {}
    // Appends without looking for duplicates: activating kind 4 twice records 4, 4, which lets a
    // test count the calls as well as see their order.
    void activateFullRoundPowerUp(qint32 kind) override { fullRound.push_back(kind); }
    bool slotsViewReady() const override { return {}; }
    void setSlotsViewReady(bool) override {}
};

}  // namespace caldmere::testing
