#pragma once
// The billboard form of the web platform: texts carried as received, no binding, no key map. The
// billboard model's current billboard holds one; nothing in this build makes one.

#include "core/records/Record.h"

namespace caldmere {

class BillboardDTO : public AbstractDTO {
public:
    QString billboard_id;  // sent back by the host-page billboard report
    QString title;
    QString asset_key;
    QString button_label;
    QString action_type;
    QString action_id;
    QString metadata;
    QString sort_index;
    QString asset_url;

    CALDMERE_FIELDS(BillboardDTO, AbstractDTO, CALDMERE_FIELD(BillboardDTO, billboard_id),
                    CALDMERE_FIELD(BillboardDTO, title), CALDMERE_FIELD(BillboardDTO, asset_key),
                    CALDMERE_FIELD(BillboardDTO, button_label), CALDMERE_FIELD(BillboardDTO, action_type),
                    CALDMERE_FIELD(BillboardDTO, action_id), CALDMERE_FIELD(BillboardDTO, metadata),
                    CALDMERE_FIELD(BillboardDTO, sort_index), CALDMERE_FIELD(BillboardDTO, asset_url))
};

}  // namespace caldmere
