#include "app/MobileMainMediator.h"

#include "app/Main.h"
#include "core/contracts/IPreloaderOverlays.h"
#include "core/contracts/IStartupManager.h"
#include "core/events/StartupEvent.h"
#include "core/events/SymbolEvent.h"
#include "features/startup/views/GuestLoginPopup.h"
#include "features/startup/views/PrimaryLoginMediator.h"
#include "platform/ErrorBarrier.h"
#include "ui/MadeAsQml.h"
#include "ui/Skins.h"
#include "ui/Stage.h"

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

void MobileMainMediator::onRequestLoginInterface() {
    if (loginUI_) return showLoginUI();
    if (requested_ || !symbolRegistry_) return;
    requested_ = true;
    // The symbol comes with one of the two packages loaded before login; the registry answers
    // at once when it is there, or when its library arrives.
    const QString name = Skins::formFactor() == FormFactor::Phone ? PHONE_LOGIN_SYMBOL : LOGIN_SYMBOL;
    symbolRegistry_->requestDefinition(name, this, [this](const std::shared_ptr<SymbolEvent>& answer) {
        if (loginUI_ || !answer || !answer->definition) return;
        QObject* made = answer->definition->create();
        loginUI_ = qobject_cast<QQuickItem*>(made);
        if (!loginUI_) {
            delete made;
            return;
        }
        // The clip stays for the run, held by the application object, and goes with it; its
        // mediator goes when the clip leaves the stage, so the next request after a logout
        // attaches a fresh one.
        loginUI_->setParent(viewObject());
        loginUIWatch_ = connectGuarded(loginUI_, &QQuickItem::parentChanged, loginUI_, [this, clip = loginUI_] {
            if (clip && !clip->parentItem()) mediatorMap->viewRemoved(clip);
        });
        showLoginUI();
    });
}

void MobileMainMediator::showLoginUI() {
    // The login screen's own mediator shows it on the loading screen's overlay layer; one that is
    // attached already answers the request itself.
    if (!mediatorMap->mediatorOf<PrimaryLoginMediator>(loginUI_))
        mediatorMap->mediate<PrimaryLoginMediator>(loginUI_, true);
}

void MobileMainMediator::onRequestGuestLoginInterface() {
    auto* main = qobject_cast<Main*>(viewObject());
    Stage* stage = main ? main->stage() : nullptr;
    if (!stage) return;
    // Each request has its own popup; those closed since the last one are let go.
    for (const auto& each : std::exchange(guestUIs_, {})) {
        if (each && each->isOpen())
            guestUIs_.push_back(each);
        else if (each)
            each->deleteLater();
    }
    auto* popup = new GuestLoginPopup();
    completeAsQml(popup);
    QPointer<GuestLoginPopup> held(popup);
    guestUIs_.push_back(held);
    // Opened modal and centred as soon as the server can be reached.
    connectivity->addOnConnectCallback(
        {StartupEvent::REQUEST_GUEST_LOGIN_INTERFACE, [held, stage = QPointer<Stage>(stage)](const auto&) {
             if (held && stage) held->open(stage);
         }});
}

void MobileMainMediator::destroy() {
    QObject::disconnect(loginUIWatch_);
    // The guest popups go with the application that asked for them, one that shows taken off the
    // screen first, which ends its own mediator.
    for (const auto& each : std::exchange(guestUIs_, {})) {
        if (!each) continue;
        if (each->isOpen()) each->remove();
        each->deleteLater();
    }
    if (symbolRegistry_) {
        symbolRegistry_->removeRequest(LOGIN_SYMBOL, this);
        symbolRegistry_->removeRequest(PHONE_LOGIN_SYMBOL, this);
    }
}

}  // namespace caldmere
