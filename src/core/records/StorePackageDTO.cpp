/*
 * Reads the power-up and key counts out of a package's items.
 */
#include "core/records/StorePackageDTO.h"

#include "core/records/JsonRead.h"

#include <cmath>

namespace caldmere {

qint32 StorePackageDTO::powerUps() const { return jsonread::wholeNumber(items, "powerUps"); }

qint32 StorePackageDTO::keys() const {
    const Json* value = jsonread::member(items, "keys");
    if (!value || !value->is_number()) return 0;
    const double number = value->get<double>();
    // A fraction counts 0: 2.5 differs from its truncation 2, while 3.0 gives 3.
    return number == std::trunc(number) ? loose::toInt32(number) : 0;
}

}  // namespace caldmere
