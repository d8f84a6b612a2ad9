#pragma once
// Nested records built by the records' own fill steps.

#include "core/records/JsonRead.h"
#include "core/records/Record.h"

namespace caldmere {

// The member of an object, or none when it is missing or not an object's.
inline Json memberOrNone(const Json& source, const char* key) {
    const Json* found = jsonread::member(source, key);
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
