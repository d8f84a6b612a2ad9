#include "core/records/GiftDTO.h"

#include "core/records/FillSteps.h"

namespace caldmere {

void GiftDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    if (!items.is_null()) {
        // The first kind it holds, whatever its amount; the order of this list decides.
        giftType = QStringLiteral("");
        if (items.is_object()) {
            for (const QString* kind : {&TOKEN_GIFT, &POWERUP_GIFT, &KEY_GIFT, &COIN_GIFT}) {
                if (items.contains(toStd(*kind))) {
                    giftType = *kind;
                    break;
                }
            }
        }
    }
    // A thank-you gift is read by these same steps, so it may carry its own.
    if (const Json* thanks = jsonread::present(source, "thankYouGift"))
        thankYouGiftDTO = nestedRecord<GiftDTO>(*thanks);
}

Json GiftDTO::amount() const {
    if (!items.is_object()) return nullptr;
    const auto found = items.find(toStd(giftType));
    return found == items.end() ? Json(nullptr) : *found;
}

}  // namespace caldmere
