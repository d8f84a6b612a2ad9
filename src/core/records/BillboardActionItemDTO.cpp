#include "core/records/BillboardActionItemDTO.h"

namespace caldmere {

const FieldTable& BillboardActionItemDTO::fieldTable() {
    static const FieldTable table(
        AbstractDTO::fieldTable(),
        {CALDMERE_FIELD(BillboardActionItemDTO, type), CALDMERE_FIELD(BillboardActionItemDTO, value),
         CALDMERE_FIELD(BillboardActionItemDTO, name), CALDMERE_FIELD(BillboardActionItemDTO, usdPrice),
         CALDMERE_FIELD(BillboardActionItemDTO, externalId)});
    return table;
}

}  // namespace caldmere
