#include "app/MobileMainMediator.h"

#include "app/Main.h"
#include "core/events/StartupEvent.h"
#include "core/events/SymbolEvent.h"
#include "features/startup/views/GuestLoginPopup.h"
#include "features/startup/views/PrimaryLoginMediator.h"
#include "ui/Stage.h"
#include "ui/Skins.h"

#include <QQuickItem>

namespace caldmere {

void MobileMainMediator::initialize() {
    auto* main = qobject_cast<Main*>(viewObject());
    if (!main) return;
    main->inject(*injector);
    symbolRegistry_ = main->symbolRegistry;
    addContextListener(StartupEvent::REQUEST_LOGIN_INTERFACE, [this](const EventPtr&) { onRequestLoginInterface(); });
    addContextListener(StartupEvent::REQUEST_GUEST_LOGIN_INTERFACE,
                       [this](const EventPtr&) { onRequestGuestLoginInterface(); });
}

void MobileMainMediator::destroy() {
    if (symbolRegistry_) {
        symbolRegistry_->removeRequest(LOGIN_SYMBOL, this);
        symbolRegistry_->removeRequest(PHONE_LOGIN_SYMBOL, this);
    }
}

void MobileMainMediator::onRequestLoginInterface() {
    if (requested_ || !symbolRegistry_) return;
    requested_ = true;
    // The symbol comes with one of the two packages loaded before login; the registry answers
    // at once when it is there, or when its library arrives.
    const QString name = Skins::formFactor() == FormFactor::Phone ? PHONE_LOGIN_SYMBOL : LOGIN_SYMBOL;
    symbolRegistry_->requestDefinition(name, this, [this](const std::shared_ptr<SymbolEvent>& answer) {
        if (!requested_ || !answer || !answer->definition) return;
        auto* clip = qobject_cast<QQuickItem*>(answer->definition->create());
        if (!clip) return;
        requested_ = false;
        // Each request gets a fresh screen: the one shown before goes, and its mediator with it,
        // so one mediator only ever answers the buttons.
        if (loginUI_) delete loginUI_.data();
        loginUI_ = clip;
        showLoginUI();
    });
}

void MobileMainMediator::showLoginUI() {
    // The login screen's own mediator shows it on the loading screen's overlay layer.
    mediatorMap->mediate<PrimaryLoginMediator>(loginUI_);
}

void MobileMainMediator::onRequestGuestLoginInterface() {
    // One registration at a time; a closed one is made again, fresh, for the next request.
    if (guestUI_ && guestUI_->isOpen()) return;
    if (guestUI_) guestUI_->deleteLater();
    auto* main = qobject_cast<Main*>(viewObject());
    Stage* stage = main ? main->stage() : nullptr;
    if (!stage) return;
    auto* popup = new GuestLoginPopup();
    auto* status = static_cast<QQmlParserStatus*>(popup);
    status->classBegin();
    status->componentComplete();
    guestUI_ = popup;
    popup->open(stage);
}

}  // namespace caldmere
