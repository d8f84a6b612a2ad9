/*
 * Ties both kinds of listener to the mediator by storing their subscriptions, which
 * removeListeners() drops together.
 */
#include "framework/Mediator.h"

namespace caldmere {

void Mediator::addContextListener(const QString& type, Bus::Listener listener) {
    subscriptions_.push_back(eventDispatcher->on(type, std::move(listener)));
}

void Mediator::addViewListener(const QString& type, Bus::Listener listener) {
    // A view that is already gone gives null here too, and so throws.
    auto* source = dynamic_cast<ViewEventSource*>(view_.data());
    if (!source) throw std::logic_error("the mediated view dispatches no view events");
    subscriptions_.push_back(source->viewEvents().on(type, std::move(listener)));
}

}  // namespace caldmere
