/*
 * Keeps nine power-up counts and their total in step, and picks kinds to spend or to show. The
 * counting methods walk one table tying a kind to its field, its setter and its field in a counts
 * record. updateWith replaces the counts, addPowerUps adds to them, and removePowerup and
 * consumePowerup take one unit. getPowerupForDisplay draws through weightedDraw or
 * selectRandomPowerUpFrom and tests the candidate against the counts.
 */
#include "core/models/PowerupModel.h"

#include "core/models/WriteProperty.h"
#include "core/records/PowerUpsDTO.h"
#include "core/records/PowerupDTO.h"
#include "core/records/PowerupVO.h"

#include <algorithm>
#include <cmath>

namespace caldmere {

// The table sits in a member function because it takes the addresses of private fields. A new kind
// needs a row here, a larger array size here and in the header, and a place in the range
// toPowerUpsDTO walks. A size larger than the number of rows would leave null member pointers for
// the loops to follow.
const std::array<PowerupModel::Counter, 9>& PowerupModel::counters() {
    static const std::array<Counter, 9> table{{
        {PowerupDTO::COIN_SQUARE, &PowerupModel::coinCount_, &PowerupModel::setCoinCount, &PowerUpsDTO::coinCount},
        {PowerupDTO::DOUBLE_DAUB, &PowerupModel::doubleDaubCount_, &PowerupModel::setDoubleDaubCount,
         &PowerUpsDTO::doubleDaubCount},
        {PowerupDTO::DOUBLE_PAYOUT, &PowerupModel::doublePayoutCount_, &PowerupModel::setDoublePayoutCount,
         &PowerUpsDTO::doublePayoutCount},
        {PowerupDTO::DOUBLE_XP, &PowerupModel::doubleXPCount_, &PowerupModel::setDoubleXPCount,
         &PowerUpsDTO::doubleXPCount},
        {PowerupDTO::INSTANT_WIN, &PowerupModel::instantWinCount_, &PowerupModel::setInstantWinCount,
         &PowerUpsDTO::instantWinCount},
        {PowerupDTO::TREASURE_SQUARE, &PowerupModel::treasureChestCount_, &PowerupModel::setTreasureChestCount,
         &PowerUpsDTO::treasureChestCount},
        {PowerupDTO::SINGLE_DAUB, &PowerupModel::singleDaubCount_, &PowerupModel::setSingleDaubCount,
         &PowerUpsDTO::singleDaubCount},
        {PowerupDTO::NEXT_THREE_BALLS, &PowerupModel::nextThreeBallsCount_, &PowerupModel::setNextThreeBallsCount,
         &PowerUpsDTO::nextThreeBallsCount},
        {PowerupDTO::SUPER_CHARGED, &PowerupModel::superChargedCount_, &PowerupModel::setSuperChargedCount,
         &PowerUpsDTO::superChargedCount},
    }};
    return table;
}

const PowerupModel::Counter* PowerupModel::counterOf(qint32 kind) {
    for (const Counter& counter : counters())
        if (counter.kind == kind) return &counter;
    return nullptr;
}

qint32 PowerupModel::countOf(qint32 kind) const {
    const Counter* counter = counterOf(kind);
    return counter ? this->*(counter->count) : 0;
}

void PowerupModel::setPowerUpToApply(qint32 kind) {
    writeProperty(*this, powerUpToApply_, kind, QStringLiteral("powerUpToApply"));
}
void PowerupModel::setCoinCount(qint32 count) { writeProperty(*this, coinCount_, count, QStringLiteral("coinCount")); }
void PowerupModel::setDoubleDaubCount(qint32 count) {
    writeProperty(*this, doubleDaubCount_, count, QStringLiteral("doubleDaubCount"));
}
void PowerupModel::setDoublePayoutCount(qint32 count) {
    writeProperty(*this, doublePayoutCount_, count, QStringLiteral("doublePayoutCount"));
}
void PowerupModel::setDoubleXPCount(qint32 count) {
    writeProperty(*this, doubleXPCount_, count, QStringLiteral("doubleXPCount"));
}
void PowerupModel::setInstantWinCount(qint32 count) {
    writeProperty(*this, instantWinCount_, count, QStringLiteral("instantWinCount"));
}
void PowerupModel::setSingleDaubCount(qint32 count) {
    writeProperty(*this, singleDaubCount_, count, QStringLiteral("singleDaubCount"));
}
void PowerupModel::setTreasureChestCount(qint32 count) {
    writeProperty(*this, treasureChestCount_, count, QStringLiteral("treasureChestCount"));
}
void PowerupModel::setNextThreeBallsCount(qint32 count) {
    writeProperty(*this, nextThreeBallsCount_, count, QStringLiteral("nextThreeBallsCount"));
}
void PowerupModel::setPowerupCount(qint32 count) {
    writeProperty(*this, powerupCount_, count, QStringLiteral("powerupCount"));
}
void PowerupModel::setGifts(QList<std::shared_ptr<GiftDTO>> gifts) {
    writeProperty(*this, gifts_, gifts, QStringLiteral("gifts"));
}
void PowerupModel::setIsOstrelActive(bool active) {
    writeProperty(*this, isOstrelActive_, active, QStringLiteral("isOstrelActive"));
}
void PowerupModel::setSuperChargedCount(qint32 count) {
    writeProperty(*this, superChargedCount_, count, QStringLiteral("superChargedCount"));
}
void PowerupModel::setSuperChargedSettings(std::shared_ptr<SuperChargedSettingsDTO> settings) {
    writeProperty(*this, superChargedSettings_, settings, QStringLiteral("superChargedSettings"));
}

// The sum comes first, so listeners read a total that matches the counts. It also ends a decrement
// left by updateWith: counts adding up to 5 with a shown total of 3 go back to 5 here.
void PowerupModel::dispatchModelUpdated() {
    updatePowerupCount();
    AbstractModel::dispatchModelUpdated();
}

QString PowerupModel::toString() const {
    // Each arg call fills the lowest-numbered marker still left, so the calls must keep the order
    // of the markers, which is not the table's order.
    return QStringLiteral(
               "PowerupModel: {singleDaub=%1, doubleDaub=%2, instantWin=%3, coin=%4, treasureChest=%5, doubleXP=%6, "
               "doublePayout=%7, nextThreeBalls=%8, superCharged=%9, total=%10}")
        .arg(singleDaubCount_)
        .arg(doubleDaubCount_)
        .arg(instantWinCount_)
        .arg(coinCount_)
        .arg(treasureChestCount_)
        .arg(doubleXPCount_)
        .arg(doublePayoutCount_)
        .arg(nextThreeBallsCount_)
        .arg(superChargedCount_)
        .arg(powerupCount_);
}

QList<qint32> PowerupModel::typesOfPowerupsOwned() const {
    // One entry per unit, not per kind: two double daubs and one instant win give three entries,
    // so a kind owned in larger numbers is likelier in a later random pick.
    QList<qint32> owned;
    for (const Counter& counter : counters())
        for (qint32 i = 0; i < this->*(counter.count); ++i) owned.append(counter.kind);
    // Fisher-Yates on the injected chance, so that a test can fix the order.
    for (qsizetype i = owned.size() - 1; i > 0; --i) owned.swapItemsAt(i, random->between(0, int(i)));
    return owned;
}

// Recounts the total but does not announce the model; consumePowerup adds that. A kind without a
// row changes no count.
void PowerupModel::removePowerup(const PowerupVO& powerup) {
    // A count stops at 0: a unit the inventory no longer holds cannot be taken again.
    if (const Counter* counter = counterOf(powerup.type()))
        (this->*(counter->setCount))(std::max(this->*(counter->count) - 1, qint32(0)));
    updatePowerupCount();
}

std::shared_ptr<PowerupVO> PowerupModel::selectRandomPowerUpFrom(const QList<qint32>& kinds) {
    if (kinds.isEmpty()) return nullptr;
    if (kinds.size() == 1) return std::make_shared<PowerupVO>(kinds.first());
    // Rounding, halves up, makes the two ends half as likely as each position between them.
    const auto position = qsizetype(std::floor(random->next() * double(kinds.size() - 1) + 0.5));
    // With three kinds and a draw of 0.3 the position is floor(0.3 * 2 + 0.5) = 1; draws below
    // 0.25 give 0, and draws from 0.75 up give 2.
    return std::make_shared<PowerupVO>(kinds[position]);
}

void PowerupModel::consumePowerup(const PowerupVO& powerup, bool roomsAreFree) {
    if (roomsAreFree) return;
    removePowerup(powerup);
    dispatchModelUpdated();
}

std::optional<qint32> PowerupModel::weightedDraw(const Json& odds, const QList<qint32>& permitted) {
    std::vector<double> weights;
    // Odds that are not an object leave the weights empty, and the method ends with none. The keys
    // are not read: a weight's place in the iteration decides which permitted kind it stands for.
    if (odds.is_object())
        for (const auto& weight : odds) weights.push_back(loose::toNumber(weight));
    double total = 0;
    for (double weight : weights) total += weight;
    // With weights 1, 3 and 6, a draw of 0.35 gives 3.5 out of 10. The running sums are 1, then 4,
    // and 4 is the first above 3.5, so position 1 is taken.
    const double drawn = random->next() * total;
    // The last position stands when no running sum exceeds the drawn value, as when all weights
    // are 0. Without weights this is -1, which the range check below turns into none.
    qsizetype position = qsizetype(weights.size()) - 1;
    double running = 0;
    for (qsizetype i = 0; i < qsizetype(weights.size()); ++i) {
        running += weights[size_t(i)];
        if (running > drawn) {
            position = i;
            break;
        }
    }
    if (position < 0 || position >= permitted.size()) return std::nullopt;
    return permitted[position];
}

std::shared_ptr<PowerupVO> PowerupModel::getPowerupForDisplay(const Json& odds,
                                                              const std::optional<QList<qint32>>& permitted,
                                                              bool roomsAreFree, const QList<qint32>& excluded) {
    // The tries are bounded because an excluded kind, a position outside the list or a kind with
    // no units may come up every time.
    for (int attempt = 0; attempt < MAX_DISPLAY_TRIES; ++attempt) {
        std::shared_ptr<PowerupVO> candidate;
        if (permitted && !odds.is_null()) {
            if (auto kind = weightedDraw(odds, *permitted)) candidate = std::make_shared<PowerupVO>(*kind);
        } else if (permitted) {
            candidate = selectRandomPowerUpFrom(*permitted);
        } else {
            // Without a permitted list the odds play no part, and the pool of owned units is built
            // afresh on each try.
            candidate = selectRandomPowerUpFrom(typesOfPowerupsOwned());
        }
        if (!candidate || excluded.contains(candidate->type())) continue;
        // Free rooms may show a kind the player has none of. Showing a unit does not take it.
        if (roomsAreFree || countOf(candidate->type()) >= 1) return candidate;
    }
    return nullptr;
}

void PowerupModel::updatePowerupCount() {
    qint32 total = 0;
    for (const Counter& counter : counters()) total += this->*(counter.count);
    setPowerupCount(total);
}

void PowerupModel::updateWith(const std::shared_ptr<PowerUpsDTO>& counts, qint32 decrement) {
    for (const Counter& counter : counters()) (this->*(counter.setCount))(0);
    // The setters above have zeroed the counts, so this addition replaces them, and a null record
    // leaves them empty. It also announces the full total: with 5 units and a decrement of 2,
    // listeners hear 5 here and 3 at the end.
    addPowerUps(counts);
    updatePowerupCount();
    // A decrement larger than what the record holds shows none, never a negative total.
    setPowerupCount(std::max(powerupCount_ - decrement, qint32(0)));
    // Announced as it stands: the decrement lasts until the next recount.
    AbstractModel::dispatchModelUpdated();
}

std::shared_ptr<PowerUpsDTO> PowerupModel::toPowerUpsDTO() const {
    Json counts = Json::object();
    // A kind outside this range would not be written, and a number in it without a row is written
    // as 0. Only the counts travel, so a decrement held in the total is left out.
    for (qint32 kind = PowerupDTO::SINGLE_DAUB; kind <= PowerupDTO::SUPER_CHARGED; ++kind)
        counts[std::to_string(kind)] = countOf(kind);
    return makeDTO<PowerUpsDTO>(counts);
}

void PowerupModel::addPowerUps(const std::shared_ptr<PowerUpsDTO>& counts) {
    // A missing record adds nothing.
    if (counts)
        for (const Counter& counter : counters())
            (this->*(counter.setCount))(this->*(counter.count) + (*counts).*(counter.recordCount));
    // Runs for a missing record too, and sums the total before listeners hear of it.
    dispatchModelUpdated();
}

}  // namespace caldmere
