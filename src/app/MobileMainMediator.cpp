#include "app/MobileMainMediator.h"

#include "app/Main.h"
#include "core/events/StartupEvent.h"
#include "core/events/SymbolEvent.h"
#include "ui/Skins.h"

#include <QQuickItem>

namespace caldmere {

void MobileMainMediator::initialize() {
    auto* main = qobject_cast<Main*>(viewObject());
    if (!main) return;
    main->inject(*injector);
    symbolRegistry_ = main->symbolRegistry;
    addContextListener(StartupEvent::REQUEST_LOGIN_INTERFACE, [this](const EventPtr&) { onRequestLoginInterface(); });
}

void MobileMainMediator::destroy() {
    if (symbolRegistry_) {
        symbolRegistry_->removeRequest(LOGIN_SYMBOL, this);
        symbolRegistry_->removeRequest(PHONE_LOGIN_SYMBOL, this);
    }
}

void MobileMainMediator::onRequestLoginInterface() {
    if (loginUI_) return showLoginUI();
    if (requested_ || !symbolRegistry_) return;
    requested_ = true;
    // The symbol comes with one of the two packages loaded before login; the registry answers
    // at once when it is there, or when its library arrives.
    const QString name = Skins::formFactor() == FormFactor::Phone ? PHONE_LOGIN_SYMBOL : LOGIN_SYMBOL;
    symbolRegistry_->requestDefinition(name, this, [this](const std::shared_ptr<SymbolEvent>& answer) {
        if (loginUI_ || !answer || !answer->definition) return;
        loginUI_ = qobject_cast<QQuickItem*>(answer->definition->create());
        if (loginUI_) showLoginUI();
    });
}

void MobileMainMediator::showLoginUI() {
    // The login screen's own mediator, mapped to its view by the login rows, shows it on the
    // loading screen's overlay layer.
    mediatorMap->viewAdded(loginUI_);
}

}  // namespace caldmere
