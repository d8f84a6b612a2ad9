#pragma once
// Small helpers for the records' own fill steps.

#include "core/records/Record.h"

namespace caldmere {

// The member of an object when it is there and not none; null otherwise.
inline const Json* presentMember(const Json& source, const char* key) {
    if (!source.is_object()) return nullptr;
    const auto found = source.find(key);
    return found == source.end() || found->is_null() ? nullptr : &*found;
}

// The member of an object, or none when it is not there.
inline Json memberOrNone(const Json& source, const char* key) {
    const Json* found = presentMember(source, key);
    return found ? *found : Json(nullptr);
}

// A nested record built by a fill step. As in the base fill, a nested text that is not JSON fails
// only that record: it gives none.
template <class R>
std::shared_ptr<R> nestedRecord(const Json& value) {
    try {
        return makeDTO<R>(value);
    } catch (const Json::exception&) {
        return nullptr;
    }
}

// The same for a nested record that is always there: empty when it cannot be built.
template <class R>
std::shared_ptr<R> nestedRecordOrEmpty(const Json& value) {
    auto record = nestedRecord<R>(value);
    return record ? record : makeDTO<R>(nullptr);
}

}  // namespace caldmere
