#pragma once
// What the super-charged power-up imposes for the rest of the round: the power-up bar's cooldown,
// the valid daubs that charge it, and the cooldown set at once on activation.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class SuperChargedSettingsDTO : public AbstractDTO, public Bindable {
public:
    qint32 cooldown = 0;
    qint32 daubsToActivate = 0;
    qint32 immediateCooldown = 0;

    CALDMERE_FIELDS(SuperChargedSettingsDTO, AbstractDTO, CALDMERE_FIELD(SuperChargedSettingsDTO, cooldown),
                    CALDMERE_FIELD(SuperChargedSettingsDTO, daubsToActivate),
                    CALDMERE_FIELD(SuperChargedSettingsDTO, immediateCooldown))
};

}  // namespace caldmere
