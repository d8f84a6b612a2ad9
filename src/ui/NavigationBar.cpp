/*
 * Keeps the registered bar beside a QPointer to its component, so that instance() answers null
 * once that component is deleted, without any unregistering.
 */
#include "ui/NavigationBar.h"

namespace caldmere {

namespace {
struct Registered {
    QPointer<AbstractSkinnableComponent> item;
    INavigationBar* bar = nullptr;
};
Registered& registered() {
    static Registered one;
    return one;
}
}  // namespace

INavigationBar* INavigationBar::instance() { return registered().item ? registered().bar : nullptr; }

void INavigationBar::setInstance(INavigationBar* bar) {
    registered().bar = bar;
    registered().item = bar ? bar->barComponent() : nullptr;
}

}  // namespace caldmere
