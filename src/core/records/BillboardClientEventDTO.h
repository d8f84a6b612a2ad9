#pragma once
// The client trigger that shows a client-side billboard: one of the trigger names of the billboard
// events ("Link-Email-Click", "Low-On-Coin-Billboard", "IAP-reprompt" and the others).

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class BillboardClientEventDTO : public AbstractDTO, public Bindable {
public:
    QString eventName;

    CALDMERE_FIELDS(BillboardClientEventDTO, AbstractDTO, CALDMERE_FIELD(BillboardClientEventDTO, eventName))
};

}  // namespace caldmere
