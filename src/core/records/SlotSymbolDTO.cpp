/*
 * Tells from a symbol's name, picture and effects whether it is blank or wins a free spin; absent
 * effects win none.
 */
#include "core/records/SlotSymbolDTO.h"

namespace caldmere {

bool SlotSymbolDTO::isBlank() const {
    return name.isEmpty() || name == BLANK_NAME || name == QLatin1String("Empty") || imageUrl.isEmpty();
}

bool SlotSymbolDTO::isFreeSpin() const {
    if (!effects) return false;
    for (const auto& effect : *effects)
        if (effect->isFreeSpin()) return true;
    return false;
}

}  // namespace caldmere
