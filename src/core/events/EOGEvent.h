#pragma once
// The end-of-game popup's own family: its frames ask it to move on, to open the chests, and to add
// what they pay to its counters. The data:
//   UPDATE_PAYOUTS   EOGEvent::Payouts: amounts under "xp", "coins", "tokens", "powerUps" (a missing
//                    or non-numeric amount counts 0), and the player's whole power-up inventory
//                    when a chest held a power-up
//   the others       none

#include "core/events/AbstractEvent.h"
#include "core/records/Json.h"

#include <memory>

namespace caldmere {

class PowerUpsDTO;

class EOGEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

    struct Payouts {
        Json amounts = Json::object();
        std::shared_ptr<PowerUpsDTO> powerUpsData;
    };

    // clang-format off
#define CALDMERE_EOG_TYPE(constant, name) static inline const QString constant = QStringLiteral("EOGEvent::" name);
    CALDMERE_EOG_TYPE(OPEN_CHESTS, "openChests")
    CALDMERE_EOG_TYPE(GET_KEYS_AND_OPEN, "getKeysAndOpen")
    CALDMERE_EOG_TYPE(CONTINUE, "continue")
    CALDMERE_EOG_TYPE(BACK, "back")
    CALDMERE_EOG_TYPE(UPDATE_PAYOUTS, "updateWin")
    CALDMERE_EOG_TYPE(UPDATE_PAYOUTS_COMPLETE, "updatePayoutsComplete")
#undef CALDMERE_EOG_TYPE
    // clang-format on
};

}  // namespace caldmere
