#pragma once
// Writes one value in the AMF 3 format. Repeated texts, traits and composite values go out as
// references; integers outside the 29-bit range go out as doubles.

#include "core/amf/AmfValue.h"

#include <optional>

namespace caldmere {

class AmfEncoder {
public:
    // The bytes of the value; none, with the reason in `error`, when the tree nests deeper than
    // amf::kMaxDepth or holds what the format cannot carry (an empty key, an oversized text, a
    // non-number in a numeric vector, dynamic members on a sealed object).
    static std::optional<QByteArray> encode(const AmfValue& value, QString* error = nullptr);
};

}  // namespace caldmere
