/*
 * Works out the level from the total experience and the threshold table, then the progress within
 * that level. The setters write quietly, so the caller announces the model after an update. The
 * usual order is table and total first, then updateLevel, which ends by calling updateXPPercent.
 */
#include "core/models/LevelModel.h"

#include "core/models/WriteProperty.h"
#include "core/records/Json.h"

namespace caldmere {

void LevelModel::setXpLevel(std::optional<QList<qint32>> table) {
    writeProperty(*this, xpLevel_, table, QStringLiteral("xpLevel"));
}
void LevelModel::setTotalXP(qint32 value) { writeProperty(*this, totalXP_, value, QStringLiteral("totalXP")); }
void LevelModel::setCurrentLevel(qint32 value) {
    writeProperty(*this, currentLevel_, value, QStringLiteral("currentLevel"));
}
void LevelModel::setCurrentLevelXP(qint32 value) {
    writeProperty(*this, currentLevelXP_, value, QStringLiteral("currentLevelXP"));
}
void LevelModel::setNextLevelXP(qint32 value) {
    writeProperty(*this, nextLevelXP_, value, QStringLiteral("nextLevelXP"));
}
void LevelModel::setNextLevelNumber(qint32 value) {
    writeProperty(*this, nextLevelNumber_, value, QStringLiteral("nextLevelNumber"));
}
void LevelModel::setNextLevelPercent(qint32 value) {
    writeProperty(*this, nextLevelPercent_, value, QStringLiteral("nextLevelPercent"));
}
void LevelModel::setCurrentXPProgress(qint32 value) {
    writeProperty(*this, currentXPProgress_, value, QStringLiteral("currentXPProgress"));
}

// With thresholds 0, 100, 250 and a total of 120 the level is 2, its floor 100, the next bound
// 250, the percent 13 and the progress 20. An empty table gives level 1 with both bounds 0 and
// leaves percent and progress untouched.
void LevelModel::updateLevel() {
    if (!xpLevel_) return;
    const QList<qint32>& table = *xpLevel_;
    // Entry i holds the experience at which level i + 1 begins. The scan stops at the first
    // threshold not reached, so the table has to ascend.
    qsizetype level = 1;
    while (level < table.size() && totalXP_ >= table[level]) ++level;
    const qint32 floor = table.value(level - 1, 0);
    setCurrentLevel(qint32(level));
    setCurrentLevelXP(floor);
    // The top level has no next threshold: its bound is its own.
    setNextLevelXP(level < table.size() ? table[level] : floor);
    setNextLevelNumber(qint32(level) + 1);
    // Comes last because it reads the level and both bounds written above.
    updateXPPercent();
}

void LevelModel::updateXPPercent() {
    if (!xpLevel_ || xpLevel_->isEmpty()) return;
    const QList<qint32>& table = *xpLevel_;
    const qint64 span = qint64(nextLevelXP_) - currentLevelXP_;
    // At the last level both bounds are equal and the span is 0, so this case is settled first and
    // shows 100.
    const bool atTop = currentLevel_ > 0 && currentLevel_ >= table.size();
    qint32 percent = 0;
    if (atTop)
        percent = 100;
    else if (span > 0)  // never divide by an empty or inverted span
        percent = loose::toInt32(double(qint64(totalXP_) - currentLevelXP_) / double(span) * 100.0);
    setNextLevelPercent(percent);
    // While the level is still 0 the index is -1, for which value() returns 0 instead of failing.
    // The progress below is measured from this floor.
    setCurrentLevelXP(table.value(currentLevel_ - 1, 0));
    setCurrentXPProgress(loose::clampToInt32(qint64(totalXP_) - currentLevelXP_));
}

}  // namespace caldmere
