#pragma once
// The player's two timed boosts, the daub alert and auto-bingo, as the last profile load listed
// them. Nothing counts their validity down here: the views do, and the next load replaces it.

#include "core/models/AbstractModel.h"
#include "core/records/Json.h"

namespace caldmere {

class IBoostsModel : public virtual IBingoModel {
public:
    virtual bool isDaubAlertActive() const = 0;
    // How many different numbers a round may alert.
    virtual quint32 daubAlertsAmount() const = 0;
    // Seconds left when the profile was loaded.
    virtual qint32 daubAlertValidFor() const = 0;
    virtual bool isAutoBingoActive() const = 0;
    virtual qint32 autoBingoValidFor() const = 0;
    // The clock's time (ms since 1970) at which the validities above were received; the countdowns
    // run from it, whenever a view starts showing them.
    virtual qint64 receivedAt() const = 0;
    virtual void stopDaubAlert() = 0;
    // The `boosts` record of a user: boost effect id, as text, to {validFor, rate}.
    virtual void parseUserBoosts(const Json& boosts) = 0;
};

}  // namespace caldmere
