#pragma once
// The one Facebook error code the client tests: a dialog that the player closed.

#include <QtGlobal>

namespace caldmere {

struct FacebookErrorCodes {
    static constexpr qint32 USER_CLOSED_DIALOG = 4201;
};

}  // namespace caldmere
