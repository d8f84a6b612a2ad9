#pragma once
// The one navigation bar of the application, as the rest of the interface sees it: the popups
// that keep it usable above their cover borrow it through instance(). The bar registers itself
// when it is made; the last one made is the one.

#include "ui/AbstractSkinnableComponent.h"

namespace caldmere {

class INavigationBar {
public:
    virtual ~INavigationBar() = default;
    // The bar itself, as an item.
    virtual AbstractSkinnableComponent* barComponent() = 0;
    // The group of the daily prize game's entry; null when the skin has none.
    virtual QQuickItem* dpgGroup() const = 0;

    // The bar made last, or null when there is none (or it is gone).
    static INavigationBar* instance();
    static void setInstance(INavigationBar* bar);
};

}  // namespace caldmere
