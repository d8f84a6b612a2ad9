#pragma once
// An ordered list of popups waiting in the popup queue.

#include "core/models/Collection.h"

namespace caldmere {

class IPopup;

class PopupCollection : public Collection<IPopup*> {
public:
    void addPopup(IPopup* popup) { items()->push_back(popup); }
    void addPopupNext(IPopup* popup) { items()->insert(items()->begin(), popup); }
};

}  // namespace caldmere
