/*
 * Copies a loaded game into the daily prize model field by field and announces it once at the end,
 * so that listeners see a complete game. execute() only takes the record from the event; the
 * static apply() does the work on whatever model it is given.
 */
#include "net/commands/ProcessGetDPGGameResultCommand.h"

#include "core/models/DailyPrizeCollection.h"
#include "core/records/DailyPrizeDTO.h"

#include <cmath>

namespace caldmere {

void ProcessGetDPGGameResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    if (const auto* game = std::any_cast<Json>(&data())) apply(*game, *dpgModel);
}

void ProcessGetDPGGameResultCommand::apply(const Json& game, IDPGModel& model) {
    if (!game.is_object()) return;
    const qint32 day = loose::toInt32(loose::toNumber(game.value("day", Json(0))));
    model.setFirstOpenDuringDay(true);
    auto prizes = std::make_shared<DailyPrizeCollection>();
    if (const auto list = game.find("prizes"); list != game.end() && list->is_array())
        for (const Json& entry : *list) {
            if (!entry.is_object()) continue;
            auto prize = makeDTO<DailyPrizeDTO>(entry);
            // The day belongs to the game as a whole, so it is copied into each prize.
            prize->setDay(day);
            prizes->addItem(prize);
        }
    // Set even when the reply lists no prizes, so that those of an earlier game do not stay.
    model.setPrizeCollection(prizes);
    model.setFreeGameAllowed(loose::toBoolean(game.value("freeGameAllowed", Json(false))));
    model.setSubscriptionGameAllowed(loose::toBoolean(game.value("subscriptionGameAllowed", Json(false))));
    model.setPaidGameAllowed(loose::toBoolean(game.value("paidGameAllowed", Json(false))));
    model.setDay(day);
    const Json entry = game.value("paidEntryPackage", Json());
    // A missing package clears the earlier one.
    model.setPaidEntryPackage(entry.is_object() ? makeDTO<DailyPrizeDTO>(entry) : nullptr);
    const Json next = game.value("nextGame", Json());
    const double in = next.is_object() ? loose::toNumber(next.value("in", Json(0))) : 0;
    // A fraction is cut off, 90.7 to 90; NaN, infinity or a missing "nextGame" gives 0.
    model.setNextGame(std::isfinite(in) ? loose::toInt32(std::trunc(in)) : 0);
    model.dispatchModelUpdated();
}

}  // namespace caldmere
