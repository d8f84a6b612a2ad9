/*
 * Fills two nested records from one message, after the base class's step.
 */
#include "core/records/UserBoughtCardsDTO.h"

#include "core/records/FillSteps.h"

namespace caldmere {

void UserBoughtCardsDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    // The status is read from the message itself, not from a member.
    statusDTO = nestedRecordOrEmpty<StatusDTO>(source);
    userDTO = nestedRecordOrEmpty<UserDTO>(memberOrNone(source, "user"));
}

}  // namespace caldmere
