#pragma once
// Several events keep a given value only when it is a true value, the way a script runtime judges
// one: none, the empty text, 0, NaN and false are not; any record, list or object is.

#include <any>

namespace caldmere {

bool isTrueValue(const std::any& value);

}  // namespace caldmere
