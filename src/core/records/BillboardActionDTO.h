#pragma once
// The button of a billboard and what it does. `type` is one of the server's action names ("close",
// "purchase", "purchase_retry", "purchase_retry_until_purchase", "open_url", "play_city",
// "open_shop", "invite_friends", "gift", "show_badges", "show_items", "play_dpg", "link_email",
// "take_survey", "classicslots_lobby", "giveaway"); the billboard popup carries them out.

#include "core/records/BillboardActionItemDTO.h"

namespace caldmere {

class BillboardActionDTO : public AbstractDTO, public Bindable {
public:
    QString buttonLabel;
    QString type;
    std::shared_ptr<BillboardActionItemDTO> item;

    CALDMERE_FIELDS(BillboardActionDTO, AbstractDTO, CALDMERE_FIELD(BillboardActionDTO, buttonLabel),
                    CALDMERE_FIELD(BillboardActionDTO, type), nested("item", &BillboardActionDTO::item))
};

}  // namespace caldmere
