#pragma once
// A mediator sits between one view and the bus. Listeners it adds through these calls go when it
// goes; the view is held weakly.

#include "framework/Bus.h"
#include "framework/Injector.h"

#include <QPointer>

namespace caldmere {

// What a view offers its mediator: its own dispatcher of view events.
class ViewEventSource {
public:
    virtual ~ViewEventSource() = default;
    virtual Bus& viewEvents() = 0;
};

class Mediator : public std::enable_shared_from_this<Mediator> {
public:
    virtual ~Mediator() = default;

    // Called once the mediator has its view.
    virtual void initialize() {}
    // Called when the view goes; the base then drops every listener added through it.
    virtual void destroy() {}

    QObject* viewObject() const { return view_.data(); }

protected:
    void addContextListener(const QString& type, Bus::Listener listener);
    template <class E>
    void addContextListener(const QString& type, std::function<void(const std::shared_ptr<E>&)> listener) {
        subscriptions_.push_back(eventDispatcher->on<E>(type, std::move(listener)));
    }
    // Listens to the view's own events; a view without a dispatcher is an error.
    void addViewListener(const QString& type, Bus::Listener listener);
    void removeListeners() { subscriptions_.clear(); }
    void dispatch(const EventPtr& event) { eventDispatcher->dispatch(event); }

    Inject<Bus> eventDispatcher;

private:
    friend class MediatorMap;
    QPointer<QObject> view_ = Injector::Offer::view();
    std::vector<Subscription> subscriptions_;
};

}  // namespace caldmere
