/*
 * Fills a status, then builds its room and round records from the nested objects, each only when
 * that object is present.
 */
#include "core/records/StatusDTO.h"

#include "core/records/FillSteps.h"

namespace caldmere {

void StatusDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    if (const Json* room = jsonread::present(source, "room")) roomDTO = nestedRecord<RoomDTO>(*room);
    if (const Json* round = jsonread::present(source, "round")) roundDTO = nestedRecord<RoundDTO>(*round);
}

}  // namespace caldmere
