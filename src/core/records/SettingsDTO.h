#pragma once
// The player's three sound switches as the server keeps them; toObject() is the object that
// "saveClientSettings" sends.

#include "core/records/Record.h"

namespace caldmere {

class SettingsDTO : public AbstractDTO {
public:
    bool effectsMuted = false;
    bool musicMuted = false;
    bool voiceMuted = false;

    // Exactly the three keys, nothing else the source object carried.
    Json toObject() const {
        return Json{{"effectsMuted", effectsMuted}, {"musicMuted", musicMuted}, {"voiceMuted", voiceMuted}};
    }

    CALDMERE_FIELDS(SettingsDTO, AbstractDTO, CALDMERE_FIELD(SettingsDTO, effectsMuted),
                    CALDMERE_FIELD(SettingsDTO, musicMuted), CALDMERE_FIELD(SettingsDTO, voiceMuted))
};

}  // namespace caldmere
