#include "core/commands/AbstractMediator.h"

#include <QMetaObject>
#include <stdexcept>

namespace caldmere {

void AbstractMediator::initialize() {
    if (!injectionTarget) throw std::runtime_error("no injectionTarget");
    // The target's injected members were filled when it was made; what is left is its own
    // post-injection step, when it declares one, run with the context's injector current.
    const QMetaObject* meta = injectionTarget->metaObject();
    if (meta->indexOfMethod("postConstruct()") >= 0) {
        Injector::Scope scope(*injector);
        QMetaObject::invokeMethod(injectionTarget, "postConstruct");
    }
    initializeContextListeners();
    initializeViewListeners();
}

void AbstractMediator::destroy() {
    unsetViewListeners();
    unsetContextListeners();
}

void AbstractMediator::addContextStateChangeListener(const QString& type) {
    addContextListener(type, [this](const EventPtr& event) { onContextStateChange(event); });
}

void AbstractMediator::onRedispatch(const EventPtr& event) { dispatch(event->clone()); }

void AbstractMediator::onContextStateChange(const EventPtr& event) {
    auto* view = dynamic_cast<ContextStateView*>(viewObject());
    if (!view) throw std::runtime_error("no onContextStateChange");
    view->onContextStateChange(event);
}

}  // namespace caldmere
