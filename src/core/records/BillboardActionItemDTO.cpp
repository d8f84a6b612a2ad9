/*
 * Defines the members that are kept out of the header, where CurrencyPackageDTO is only
 * forward-declared.
 */
#include "core/records/BillboardActionItemDTO.h"

#include "core/records/CurrencyPackageDTO.h"

namespace caldmere {

BillboardActionItemDTO::BillboardActionItemDTO() = default;
BillboardActionItemDTO::~BillboardActionItemDTO() = default;

const FieldTable& BillboardActionItemDTO::fieldTable() {
    // Built once, on the first call, and shared by all instances; the parent's table is passed in
    // first.
    static const FieldTable table(
        AbstractDTO::fieldTable(),
        {CALDMERE_FIELD(BillboardActionItemDTO, type), CALDMERE_FIELD(BillboardActionItemDTO, value),
         CALDMERE_FIELD(BillboardActionItemDTO, name), CALDMERE_FIELD(BillboardActionItemDTO, usdPrice),
         CALDMERE_FIELD(BillboardActionItemDTO, externalId), nested("product", &BillboardActionItemDTO::product)});
    return table;
}

}  // namespace caldmere
