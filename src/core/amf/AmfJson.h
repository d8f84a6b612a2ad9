#pragma once
// Between AMF values and JSON. Objects become anonymous dynamic objects and lists dense arrays;
// back the other way, typed objects keep their members and lose their alias, and vectors, dates
// and byte arrays have no JSON form of their own (see amfToJson).

#include "core/amf/AmfValue.h"
#include "core/records/Json.h"

#include <optional>

namespace caldmere {

// Whole numbers inside the 29-bit range become integers, other numbers doubles. None when the
// value nests deeper than amf::kMaxDepth.
std::optional<AmfValue> amfFromJson(const Json& value);

// Undefined and null give null, a date its milliseconds, a vector a list, an array with keys an
// object (dense entries under their index). None for a byte array, for nesting deeper than
// amf::kMaxDepth, or when shared values would unfold into more than `maxNodes` values.
std::optional<Json> amfToJson(const AmfValue& value, qsizetype maxNodes = 1 << 16);

}  // namespace caldmere
