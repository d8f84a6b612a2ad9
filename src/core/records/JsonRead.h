#pragma once
// Reading the raw source in a record's own fill step, as a script runtime reads it: a member of
// something that is no object is missing, and a missing number counts 0.

#include "core/records/Json.h"

namespace caldmere::jsonread {

// The member, or null when the value is no object or lacks the key.
inline const Json* member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// The member when it is there and not JSON null.
inline const Json* present(const Json& object, const char* key) {
    const Json* found = member(object, key);
    return found && !found->is_null() ? found : nullptr;
}

// A member as a 32-bit whole number; 0 when it is missing.
inline qint32 wholeNumber(const Json& object, const char* key) {
    const Json* found = member(object, key);
    return found ? loose::toInt32(loose::toNumber(*found)) : 0;
}

// A member as a real; 0 when it is missing.
inline double realNumber(const Json& object, const char* key) {
    const Json* found = member(object, key);
    return found ? loose::toNumber(*found) : 0;
}

// The entries of a list, or the values of an object; nothing for anything else.
template <class F>
void forEachEntry(const Json& value, F&& visit) {
    if (!value.is_array() && !value.is_object()) return;
    for (const Json& entry : value) visit(entry);
}

}  // namespace caldmere::jsonread
