/*
 * Rebuilds the state of two boosts from a user's record, resetting both first so that a boost the
 * record leaves out ends up off.
 */
#include "core/models/BoostsModel.h"

namespace caldmere {

namespace {
// An entry that isn't an object gives null here, since value() would throw on it.
Json entryValue(const Json& entry, const char* key) { return entry.is_object() ? entry.value(key, Json()) : Json(); }
}  // namespace

void BoostsModel::stopDaubAlert() {
    daubAlertValidFor_ = 0;
    daubAlertsAmount_ = 0;
    isDaubAlertActive_ = false;
    dispatchModelUpdated();
}

void BoostsModel::stopAutoBingo() {
    autoBingoValidFor_ = 0;
    isAutoBingoActive_ = false;
    dispatchModelUpdated();
}

void BoostsModel::parseUserBoosts(const Json& boosts) {
    stopDaubAlert();
    stopAutoBingo();
    // Set after both resets have announced, so their listeners still read the previous time.
    receivedAt_ = clock_->now();
    if (boosts.is_object()) {
        // Object keys are text, so id 2050 is matched as "2050".
        const std::string daubAlert = std::to_string(DAUB_ALERT);
        const std::string autoBingo = std::to_string(AUTO_BINGO);
        for (auto it = boosts.begin(); it != boosts.end(); ++it) {
            if (it.key() == daubAlert) {
                // The key's presence alone turns the boost on, whatever its validFor holds.
                isDaubAlertActive_ = true;
                daubAlertValidFor_ = loose::toInt32(loose::toNumber(entryValue(it.value(), "validFor")));
                daubAlertsAmount_ = loose::toUint32(loose::toNumber(entryValue(it.value(), "rate")));
            } else if (it.key() == autoBingo) {
                isAutoBingoActive_ = true;
                autoBingoValidFor_ = loose::toInt32(loose::toNumber(entryValue(it.value(), "validFor")));
            }
        }
    }
    dispatchModelUpdated();
}

}  // namespace caldmere
