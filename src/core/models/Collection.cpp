#include "core/models/CollectionTraits.h"

#include <cmath>

namespace caldmere {

namespace {
bool isPlain(const Json& value) { return value.is_number() || value.is_string(); }
}  // namespace

bool looseEquals(const Json& a, const Json& b) {
    if (a.is_null() || b.is_null()) return a.is_null() && b.is_null();
    if (a.is_boolean() && b.is_boolean()) return a.get<bool>() == b.get<bool>();
    if (a.is_boolean()) return looseEquals(Json(a.get<bool>() ? 1 : 0), b);
    if (b.is_boolean()) return looseEquals(a, Json(b.get<bool>() ? 1 : 0));
    if (a.is_string() && b.is_string()) return a.get<std::string>() == b.get<std::string>();
    if (isPlain(a) && isPlain(b)) return loose::toNumber(a) == loose::toNumber(b);  // NaN never equals
    // A list or object against a plain value compares through its text form.
    if (a.is_structured() && isPlain(b)) return looseEquals(Json(toStd(loose::toText(a))), b);
    if (b.is_structured() && isPlain(a)) return looseEquals(a, Json(toStd(loose::toText(b))));
    return false;
}

}  // namespace caldmere
