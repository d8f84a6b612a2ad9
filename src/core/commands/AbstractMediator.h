#pragma once
// The base of every mediator: it checks that it has a view, lets the view finish its own set-up,
// then calls the listener hooks. Listeners added through the framework's calls go with the
// mediator; the unset hooks are for any added some other way.

#include "framework/Mediator.h"

#include <QStringList>

namespace caldmere {

// A view that follows state events its mediator passes on.
class ContextStateView {
public:
    virtual ~ContextStateView() = default;
    virtual void onContextStateChange(const EventPtr& event) = 0;
};

class AbstractMediator : public Mediator {
public:
    void initialize() override;
    void destroy() override;

    virtual void initializeContextListeners() {}
    virtual void initializeViewListeners() {}
    virtual void unsetContextListeners() {}
    virtual void unsetViewListeners() {}

    // Hands every bus event of this type to the view's onContextStateChange.
    void addContextStateChangeListener(const QString& type);
    // Passes a view's event on to the bus unchanged.
    void onRedispatch(const EventPtr& event);

    // Nothing reads it.
    QStringList watchStates;

protected:
    virtual void onContextStateChange(const EventPtr& event);

    Inject<Injector> injector;
    // The view, unless a mediator names another target.
    QPointer<QObject> injectionTarget = viewObject();
};

}  // namespace caldmere
