/*
 * Holds one slice's prize, picks its look from a pool shared by all slices, and gives the skin the
 * amount, picture and winner flag to draw.
 */
#include "features/promotions/views/SpinnerSlice.h"

#include "core/records/DailyPrizeDTO.h"

namespace caldmere {

// The static inside the function makes one pool for all slices, so the order in which they are
// given prizes decides their looks.
std::vector<int>& SpinnerSlice::availableFrames() {
    static std::vector<int> pool{1, 2, 3, 4, 5, 6, 7};
    return pool;
}

void SpinnerSlice::refillFrames() { availableFrames() = {1, 2, 3, 4, 5, 6, 7}; }

void SpinnerSlice::setPrize(const std::shared_ptr<DailyPrizeDTO>& prize) {
    prize_ = prize;
    if (prize_ && prize_->level == JACKPOT_LEVEL) {
        // The jackpot has a fixed look and takes nothing from the pool.
        prizeFrame_ = JACKPOT_FRAME;
    } else if (prize_) {
        auto& pool = availableFrames();
        // With the pool spent (more ordinary slices than looks since the last refill) the first look serves.
        prizeFrame_ = pool.empty() ? 1 : pool.front();
        if (!pool.empty()) pool.erase(pool.begin());
    }
    Q_EMIT prizeChanged();
}

// The first positive amount wins, in the order listed: 0 coins, 5 tokens and 2 keys give 5.
qint32 SpinnerSlice::amountOf(const DailyPrizeDTO& prize) {
    for (const qint32 amount : {prize.coins(), prize.tokens(), prize.keys(), prize.powerups()})
        if (amount > 0) return amount;
    return 0;
}

// Puts each digit on its own line, so 250 becomes 2, 5 and 0 in a column. A last-day prize or one
// without an amount gives an empty string.
QString SpinnerSlice::toSliceString() const {
    if (!prize_ || prize_->day == LAST_DAY) return QString();
    const qint32 amount = amountOf(*prize_);
    if (amount <= 0) return QString();
    QStringList column;
    for (const QChar digit : QString::number(amount)) column << QString(digit);
    return column.join(QLatin1Char('\r'));
}

QString SpinnerSlice::valueText() const { return toSliceString().replace(QLatin1Char('\r'), QLatin1Char('\n')); }

qint32 SpinnerSlice::shownAmount() const {
    if (!prize_ || prize_->day == LAST_DAY) return 0;
    return amountOf(*prize_);
}

QString SpinnerSlice::pictureUrl() const { return prize_ ? prize_->pictureUrl() : QString(); }

bool SpinnerSlice::lastDay() const { return prize_ && prize_->day == LAST_DAY; }

// The guard makes repeated calls signal once, until reset() clears the flag.
void SpinnerSlice::showWinner() {
    if (winning_) return;
    winning_ = true;
    Q_EMIT winningChanged();
}

void SpinnerSlice::reset() {
    if (!winning_) return;
    winning_ = false;
    Q_EMIT winningChanged();
}

}  // namespace caldmere
