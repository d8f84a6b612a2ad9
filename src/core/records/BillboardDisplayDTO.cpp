/*
 * Unwraps a billboard and builds its record from the inner object.
 */
#include "core/records/BillboardDisplayDTO.h"

#include "core/records/FillSteps.h"
#include "platform/BoundedJson.h"

namespace caldmere {

std::shared_ptr<BillboardDisplayDTO> BillboardDisplayDTO::fromWrapper(const Json& wrapper) {
    // Tested before the parse, so an empty source gives an empty record and not a parse error.
    if (isEmptySource(wrapper)) return makeDTO<BillboardDisplayDTO>(nullptr);
    const Json unwrapped = wrapper.is_string() ? BoundedJson::parseOrThrow(wrapper.get<std::string>()) : wrapper;
    return makeDTO<BillboardDisplayDTO>(memberOrNone(unwrapped, "billboard"));
}

}  // namespace caldmere
