#pragma once
// One billboard: a promotional picture shown in a popup with one action button. Both sources wrap
// it (a client-side list item is wrapped by its receiver, a "display-billboard" message's data
// already holds "billboard"), so it is made from the wrapper and its `data` is the inner object.

#include "core/records/BillboardActionDTO.h"
#include "core/records/BillboardClientEventDTO.h"
#include "core/records/BillboardImageDTO.h"

namespace caldmere {

class BillboardEvent;

class BillboardDisplayDTO : public AbstractDTO, public Bindable {
public:
    QString name;
    std::shared_ptr<BillboardImageDTO> image;
    std::shared_ptr<BillboardActionDTO> action;
    std::shared_ptr<BillboardClientEventDTO> clientEvent;

    // The billboard inside a wrapper (an object or its JSON text); an empty record when the
    // wrapper holds none. A text that is not JSON throws Json::parse_error, as for any record.
    static std::shared_ptr<BillboardDisplayDTO> fromWrapper(const Json& wrapper);

    // The trigger notice that caused a client-side billboard to be shown, or none.
    void setClientsideTrigger(std::shared_ptr<BillboardEvent> trigger) { clientsideTrigger_ = std::move(trigger); }
    const std::shared_ptr<BillboardEvent>& getClientsideTrigger() const { return clientsideTrigger_; }

    CALDMERE_FIELDS(BillboardDisplayDTO, AbstractDTO, CALDMERE_FIELD(BillboardDisplayDTO, name),
                    nested("image", &BillboardDisplayDTO::image), nested("action", &BillboardDisplayDTO::action),
                    nested("clientEvent", &BillboardDisplayDTO::clientEvent))

private:
    std::shared_ptr<BillboardEvent> clientsideTrigger_;
};

}  // namespace caldmere
