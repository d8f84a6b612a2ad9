#pragma once
// The server's answer to a power-up the player used. The message does not name the kind; the
// client remembers it from its own request and reads `numbers` in that kind's form: card id to
// squares, card id to coins per square, the next numbers to be called, or super-charged settings.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class UserUsedNormalPowerUpDTO : public AbstractDTO, public Bindable {
public:
    Json numbers;

    CALDMERE_FIELDS(UserUsedNormalPowerUpDTO, AbstractDTO, CALDMERE_FIELD(UserUsedNormalPowerUpDTO, numbers))
};

}  // namespace caldmere
