/*
 * Stores what the client knows of its bingo room and the round in it, sending most writes through
 * writeProperty() together with the property's name. The two number lists are handled apart: the
 * uncalled numbers stay in one vector that is refilled in place, while the full-round power-ups
 * get a new list at each reset. clear() puts most fields back to their starting values by
 * assigning them directly, so a field added to the class has to be added there by hand if it
 * belongs to the round.
 */
#include "features/round/models/GameRoomModel.h"

#include "core/models/WriteProperty.h"
#include "core/records/PowerupDTO.h"
#include "core/records/RaceRoomModel.h"
#include "core/records/RoundResultDTO.h"
#include "core/records/UserReceivedCardsDTO.h"

#include <algorithm>

namespace caldmere {

// Starts with a result built from an empty JSON object, so roundResultDTO() has an object to hand
// out before a result has been set.
GameRoomModel::GameRoomModel() : roundResultDTO_(makeDTO<RoundResultDTO>(Json::object())) {}

// Builds a one-line summary of the form "[GameRoomModel] {roomId: 7, roundId: 12, ...}" from a
// selection of the fields; the race figures, type_, state_ and winners_ are among those left out.
QString GameRoomModel::toString() const {
    // Both placeholders are filled by one arg() call, so an id that itself contains "%1" is
    // printed as it stands instead of being substituted again.
    const auto pair = [](const char* name, const QString& value) { return QStringLiteral("%1: %2").arg(name, value); };
    const QStringList fields = {
        pair("roomId", roomId_),
        pair("roundId", roundId_),
        pair("lastActiveRoundId", lastActiveRoundId_),
        pair("inGameRoom", inGameRoom_ ? QStringLiteral("true") : QStringLiteral("false")),
        pair("hasBoughtCards", hasBoughtCards_ ? QStringLiteral("true") : QStringLiteral("false")),
        pair("cardsPlaying", QString::number(cardsPlaying_)),
        pair("countDownSeconds", QString::number(countDownSeconds_)),
        pair("bingosLeft", QString::number(bingosLeft_)),
        pair("bingosCalled", QString::number(bingosCalled_)),
        pair("currentPlayerCount", QString::number(currentPlayerCount_)),
    };
    return QStringLiteral("[GameRoomModel] {%1}").arg(fields.join(QStringLiteral(", ")));
}

// The setters from here on share one shape: the field, the new value and the property's name go to
// writeProperty(). The name is a plain string spelled like the getter, so renaming a getter means
// changing the string too; the compiler will not notice a mismatch.
void GameRoomModel::setRoomId(const QString& id) { writeProperty(*this, roomId_, id, QStringLiteral("roomId")); }
void GameRoomModel::setRoundId(const QString& id) { writeProperty(*this, roundId_, id, QStringLiteral("roundId")); }
void GameRoomModel::setRoundResultDTO(const std::shared_ptr<RoundResultDTO>& result) {
    writeProperty(*this, roundResultDTO_, result, QStringLiteral("roundResultDTO"));
}
void GameRoomModel::setInGameRoom(bool inRoom) {
    writeProperty(*this, inGameRoom_, inRoom, QStringLiteral("inGameRoom"));
}
void GameRoomModel::setLastPlayedRoundId(const QString& id) {
    writeProperty(*this, lastPlayedRoundId_, id, QStringLiteral("lastPlayedRoundId"));
}
void GameRoomModel::setTreasureChestCount(qint32 count) {
    writeProperty(*this, treasureChestCount_, count, QStringLiteral("treasureChestCount"));
}
void GameRoomModel::setCardsPlaying(qint32 count) {
    writeProperty(*this, cardsPlaying_, count, QStringLiteral("cardsPlaying"));
}
void GameRoomModel::setCardCost(qint32 tokens) { writeProperty(*this, cardCost_, tokens, QStringLiteral("cardCost")); }
// With 42 players stored, a count of 0 returns before the write and currentPlayerCount() still
// gives 42. That is also why clear() assigns the field itself instead of calling this setter.
void GameRoomModel::setCurrentPlayerCount(qint32 count) {
    // A status that counts nobody keeps the last count.
    if (count == 0) return;
    writeProperty(*this, currentPlayerCount_, count, QStringLiteral("currentPlayerCount"));
}
void GameRoomModel::setTotalCards(qint32 count) {
    writeProperty(*this, totalCards_, count, QStringLiteral("totalCards"));
}
void GameRoomModel::setBingosLeft(qint32 count) {
    writeProperty(*this, bingosLeft_, count, QStringLiteral("bingosLeft"));
}
void GameRoomModel::setBingosCalled(qint32 count) {
    writeProperty(*this, bingosCalled_, count, QStringLiteral("bingosCalled"));
}
void GameRoomModel::setIsOpenToJoin(bool open) {
    writeProperty(*this, isOpenToJoin_, open, QStringLiteral("isOpenToJoin"));
}
void GameRoomModel::setCountDownSeconds(qint32 seconds) {
    writeProperty(*this, countDownSeconds_, seconds, QStringLiteral("countDownSeconds"));
}
// Independent of setCountDownSeconds(): neither setter touches the other's field, so a writer that
// wants both to agree has to call both.
void GameRoomModel::setCurrentCountDownSeconds(qint32 seconds) {
    writeProperty(*this, currentCountDownSeconds_, seconds, QStringLiteral("currentCountDownSeconds"));
}
void GameRoomModel::setWinners(const Json& winners) {
    writeProperty(*this, winners_, winners, QStringLiteral("winners"));
}
void GameRoomModel::setPurchasePending(bool pending) {
    writeProperty(*this, purchasePending_, pending, QStringLiteral("purchasePending"));
}
void GameRoomModel::setDisablePurchasing(bool disabled) {
    writeProperty(*this, disablePurchasing_, disabled, QStringLiteral("disablePurchasing"));
}
void GameRoomModel::setBoughtCards(bool bought) {
    writeProperty(*this, boughtCards_, bought, QStringLiteral("boughtCards"));
}
void GameRoomModel::setLastActiveRoundId(const QString& id) {
    writeProperty(*this, lastActiveRoundId_, id, QStringLiteral("lastActiveRoundId"));
}
void GameRoomModel::setType(const QString& type) { writeProperty(*this, type_, type, QStringLiteral("type")); }
void GameRoomModel::setState(const QString& state) { writeProperty(*this, state_, state, QStringLiteral("state")); }
// Writes hasBoughtCards_ alone; boughtCards_ is a separate flag with its own setter, and the two
// are brought together only by clear().
void GameRoomModel::setHasBoughtCards(bool bought) {
    writeProperty(*this, hasBoughtCards_, bought, QStringLiteral("hasBoughtCards"));
}
void GameRoomModel::setRaceGameCost(qint32 cost) {
    writeProperty(*this, raceGameCost_, cost, QStringLiteral("raceGameCost"));
}
void GameRoomModel::setPlayers(const Json& players) {
    writeProperty(*this, players_, players, QStringLiteral("players"));
}
// Stores the list as given. It is not derived from players_, so a change of the players needs its
// own call here.
void GameRoomModel::setOtherPlayers(const Json& players) {
    writeProperty(*this, otherPlayers_, players, QStringLiteral("otherPlayers"));
}
void GameRoomModel::setCurrentPoints(qint32 points) {
    writeProperty(*this, currentPoints_, points, QStringLiteral("currentPoints"));
}
void GameRoomModel::setRaceRoomModel(const std::shared_ptr<RaceRoomModel>& room) {
    writeProperty(*this, raceRoomModel_, room, QStringLiteral("raceRoomModel"));
}
void GameRoomModel::setCurrentPlace(qint32 place) {
    writeProperty(*this, currentPlace_, place, QStringLiteral("currentPlace"));
}
// Holds a shared reference, and passing null lets go of it. clear() does not touch the cache, so
// the cards stay reachable until this setter is called again.
void GameRoomModel::setCardsCache(const std::shared_ptr<UserReceivedCardsDTO>& cards) {
    writeProperty(*this, cardsCache_, cards, QStringLiteral("cardsCache"));
}

// Creates the vector on first use and keeps that same object for the model's lifetime, so the
// returned reference stays valid across rounds and clear(). Callers may edit the list through it,
// and such edits pass by writeProperty().
std::vector<qint32>& GameRoomModel::uncalledNumbers() {
    if (!uncalledNumbers_) uncalledNumbers_ = std::make_unique<std::vector<qint32>>();
    return *uncalledNumbers_;
}

// Replaces the contents, not the vector: a reference taken earlier stays good, but iterators and
// element pointers into the old contents do not.
void GameRoomModel::setUncalledNumbers(std::vector<qint32> numbers) {
    // Filled in place, so a holder of the list sees the new round's numbers.
    uncalledNumbers() = std::move(numbers);
}

// Searches the current list from the front and relies on the list pointer never being null, which
// its initializer and disablePowerUps() ensure.
bool GameRoomModel::hasFullRoundPowerUp(qint32 kind) const {
    return std::find(activeFullRoundPowerUps_->begin(), activeFullRoundPowerUps_->end(), kind) !=
           activeFullRoundPowerUps_->end();
}
// These three answers come from the list at the moment of the call, so they turn false together as
// soon as disablePowerUps() runs.
bool GameRoomModel::isSuperCharged() const { return hasFullRoundPowerUp(PowerupDTO::SUPER_CHARGED); }
bool GameRoomModel::isDoubleXPActive() const { return hasFullRoundPowerUp(PowerupDTO::DOUBLE_XP); }
bool GameRoomModel::isDoublePayoutActive() const { return hasFullRoundPowerUp(PowerupDTO::DOUBLE_PAYOUT); }

// Resets the room and round values. type_, state_, players_, otherPlayers_, raceGameCost_,
// raceRoomModel_, cardsCache_ and slotsViewReady_ are not part of it and keep what they held, so
// isRace() answers the same before and after.
void GameRoomModel::clear() {
    bingosCalled_ = 0;
    bingosLeft_ = 0;
    boughtCards_ = false;
    cardCost_ = 0;
    cardsPlaying_ = 0;
    countDownSeconds_ = 0;
    currentCountDownSeconds_ = 0;
    // One, not zero, matches the value a new model starts with.
    currentPlayerCount_ = 1;
    disablePurchasing_ = false;
    // The one field here that goes through its setter. At this point the counters above are
    // already reset, while roomId_ and roundId_ still hold the old ids.
    setInGameRoom(false);
    isOpenToJoin_ = false;
    isRunning_ = false;
    lastActiveRoundId_ = QString();
    lastPlayedRoundId_ = QString();
    purchasePending_ = false;
    roomId_ = QString();
    roundId_ = QString();
    // Replaced by a new object instead of being emptied, so code still holding the finished
    // round's result keeps its figures.
    roundResultDTO_ = makeDTO<RoundResultDTO>(Json());
    totalCards_ = 0;
    treasureChestCount_ = 0;
    winners_ = Json();
    hasBoughtCards_ = false;
    currentPlace_ = 0;
    currentPoints_ = 0;
    pointsPerUser_ = Json();
    // Emptied in place to keep earlier references valid; a vector that was never asked for is not
    // created just to be cleared.
    if (uncalledNumbers_) uncalledNumbers_->clear();
    disablePowerUps();
}

void GameRoomModel::disablePowerUps() {
    // A new list: whoever still holds the old one keeps it as it was.
    activeFullRoundPowerUps_ = std::make_shared<std::vector<qint32>>();
}

// Appends to the list in use, so holders of that list see the addition. An id activated twice is
// stored twice, which changes nothing for the lookups.
void GameRoomModel::activateFullRoundPowerUp(qint32 powerUpId) { activeFullRoundPowerUps_->push_back(powerUpId); }

// Dispatches only on a real change: from false, the calls true, true, false give two events.
void GameRoomModel::setSlotsViewReady(bool ready) {
    if (slotsViewReady_ == ready) return;
    const bool old = slotsViewReady_;
    // Stored before the dispatch, so a listener that reads slotsViewReady() while handling the
    // event already gets the new value.
    slotsViewReady_ = ready;
    bindings().dispatch(std::make_shared<PropertyChangeEvent>(QStringLiteral("slotsViewReady"), old, ready));
}

}  // namespace caldmere
