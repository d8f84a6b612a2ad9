#pragma once
// Opens the popup of the item touched on a postcard, as an active popup. The queue keeps one item
// popup at a time.

#include "core/events/PostcardEvent.h"
#include "features/profile/views/CollectionItemPopupComponent.h"
#include "ui/popups/AbstractPopupCommand.h"

namespace caldmere {

class CollectionItemPopupCommand : public PopupCommand<CollectionItemPopupComponent> {
protected:
    void configurePopup() override;

private:
    InjectEvent<PostcardEvent> event;
};

}  // namespace caldmere
