/*
 * Converts the login answer's level list into experience thresholds; an answer that is not an
 * array leaves the existing table untouched.
 */
#include "features/rewards/commands/ProcessGetLevelsResultCommand.h"

#include "core/records/Json.h"

namespace caldmere {

void ProcessGetLevelsResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    const auto* levels = std::any_cast<Json>(&data());
    if (!levels || !levels->is_array()) {
        log(QStringLiteral("execute() no level list in the answer"));
        return;
    }
    QList<qint32> thresholds;
    // A record without xp still adds a 0, so each threshold keeps its level's position in the
    // list.
    for (const Json& level : *levels)
        thresholds.append(loose::toInt32(level.is_object() && level.contains("xp") ? loose::toNumber(level["xp"]) : 0));
    levelModel->setXpLevel(std::move(thresholds));
}

}  // namespace caldmere
