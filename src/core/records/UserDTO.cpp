#include "core/records/UserDTO.h"

#include "core/util/Model.h"

namespace caldmere {

bool UserDTO::isMe() const {
    const QString signedIn = Model::userId();
    // As text: a null id is none, which equals only none (not the empty text).
    if (id.isNull() || signedIn.isNull()) return id.isNull() && signedIn.isNull();
    return id == signedIn;
}

}  // namespace caldmere
