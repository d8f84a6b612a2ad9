#pragma once
// The `result` object of a server reply that succeeded. A reply whose `_returnCode` or `error.code`
// is not 0, or that carries no object under `result`, gives none: the caller takes its failure
// path rather than read an empty page as a success.

#include "core/records/Json.h"

namespace caldmere {

inline const Json* succeededResult(const Json& reply) {
    if (!reply.is_object()) return nullptr;
    const auto nonZero = [](const Json& object, const char* key) {
        const auto it = object.find(key);
        return it != object.end() && !it->is_null() && loose::toNumber(*it) != 0;
    };
    if (nonZero(reply, "_returnCode")) return nullptr;
    const auto error = reply.find("error");
    if (error != reply.end() && error->is_object() && nonZero(*error, "code")) return nullptr;
    const auto result = reply.find("result");
    return result != reply.end() && result->is_object() ? &*result : nullptr;
}

}  // namespace caldmere
