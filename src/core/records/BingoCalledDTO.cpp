/*
 * Fills by hand the two records the field table leaves out: the winner from a member, the status
 * from the whole message.
 */
#include "core/records/BingoCalledDTO.h"

#include "core/records/FillSteps.h"

namespace caldmere {

void BingoCalledDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    userDTO = nestedRecordOrEmpty<UserDTO>(memberOrNone(source, "winner"));
    statusDTO = nestedRecordOrEmpty<StatusDTO>(source);
}

}  // namespace caldmere
