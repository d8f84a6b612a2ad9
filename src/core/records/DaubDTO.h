#pragma once
// The result of the fix-card and fix-cards replies: the daubs the server applied (which the
// client does not read) and the player's record after the charge.

#include "core/records/Record.h"

namespace caldmere {

class DaubDTO : public AbstractDTO {
public:
    Json daubs = Json::array();
    Json user = Json::object();

    CALDMERE_FIELDS(DaubDTO, AbstractDTO, CALDMERE_FIELD(DaubDTO, daubs), CALDMERE_FIELD(DaubDTO, user))

    // The player's token balance after the charge.
    qint32 tokens() const;
};

}  // namespace caldmere
