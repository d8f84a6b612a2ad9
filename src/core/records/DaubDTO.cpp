/*
 * Reads the token balance from the returned user record, or 0 without one.
 */
#include "core/records/DaubDTO.h"

#include "core/records/JsonRead.h"

namespace caldmere {

qint32 DaubDTO::tokens() const {
    const Json* value = jsonread::present(user, "tokens");
    return value ? loose::toInt32(loose::toNumber(*value)) : 0;
}

}  // namespace caldmere
