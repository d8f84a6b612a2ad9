/*
 * Links one guest popup to the start-up code: the popup's view events become context events or
 * startup manager calls, and context events close the popup. The background picture comes through
 * a callback that can answer after the closing, so closed_ and background_ are tested before it is
 * used. The closing paths here share closePopup(), which acts once; destroy() covers a popup taken
 * away from outside.
 */
#include "features/startup/views/GuestLoginMediator.h"

#include "core/contracts/IPreloaderOverlays.h"
#include "core/contracts/IStartupManager.h"
#include "core/events/StartupEvent.h"
#include "core/util/SymbolRegistry.h"
#include "features/startup/views/AvatarTemplates.h"
#include "features/startup/views/GuestLoginEvent.h"
#include "features/startup/views/GuestLoginPopup.h"
#include "framework/MediatorMap.h"
#include "ui/AbstractSkinnableComponent.h"

namespace caldmere {

namespace {
// Handed out by reference so that onBackground() can overwrite it. A later popup therefore starts
// with the size measured last, not with 860 by 700.
QRectF& bounds() {
    static QRectF shared(0, 0, 860, 700);
    return shared;
}
}  // namespace

QRectF GuestLoginMediator::explicitBounds() { return bounds(); }

void GuestLoginMediator::initialize() {
    AbstractMediator::initialize();
    if (!popup) return;
    symbolRegistry->requestDefinition(BACKGROUND, this, [this](const std::shared_ptr<SymbolEvent>& answer) {
        symbolRegistry->removeRequest(BACKGROUND, this);
        // Tested before create(): after the closing, a new item would have nobody left to delete
        // it.
        if (closed_ || background_ || !answer || !answer->definition) return;
        onBackground(qobject_cast<QQuickItem*>(answer->definition->create()));
    });

    addViewListener(GuestLoginEvent::REQUEST_NEW_GUEST_ACCCOUNT, [this](const EventPtr& event) {
        const auto request = std::static_pointer_cast<GuestLoginEvent>(event);
        dispatch(std::make_shared<GuestLoginEvent>(request->type(), request->userName, request->avatarID));
    });
    addViewListener(GuestLoginEvent::REQUEST_EXPEDITED_LOGIN, [this](const EventPtr&) {
        if (popup) {
            // Either flag makes continueFromAge() raise this event, so both are cleared once it
            // has been answered.
            popup->remoteOnlyGuestAccount = false;
            popup->wasBlockedRepeatCheck = false;
        }
        closePopup();
        startupManager->beginExplicitLoginGuest();
    });
    addViewListener(GuestLoginEvent::EXIT_GUEST_REGISTRATION_UI, [this](const EventPtr&) {
        closePopup();
        dispatch(std::make_shared<StartupEvent>(StartupEvent::LOGOUT_AND_RESET));
    });

    QVariantList items;
    for (const QUrl& picture : AvatarTemplates::instance().getBitmaps())
        items << QVariantMap{{QStringLiteral("avatar"), picture}};
    popup->setAvatarListItems(items);

    addContextListener(StartupEvent::GUEST_LOGIN_SUCCESS, [this](const EventPtr&) { closePopup(); });
    addContextListener(StartupEvent::LOGOUT_AND_RESET, [this](const EventPtr&) {
        if (popup && popup->isOpen()) closePopup();
    });
    // A failed login leaves the popup for another try.
    addContextListener(StartupEvent::GUEST_LOGIN_FAIL, [](const EventPtr&) {});
}

void GuestLoginMediator::onBackground(QQuickItem* background) {
    if (!background) return;
    background_ = background;
    // The picture draws the layout's own skyline, as the login screen does.
    if (background->property("phone").isValid())
        background->setProperty("phone", AbstractSkinnableComponent::isPhone());
    for (QQuickItem* child : background->childItems()) {
        if (child->objectName() != QLatin1String("backgroundShape")) continue;
        child->setAcceptedMouseButtons(Qt::NoButton);
        child->setEnabled(false);
        // Must come before addOverlay(), which is given these bounds. A background without the
        // named child leaves them as they were.
        bounds() = QRectF(0, 0, child->width(), child->height());
        backgroundShape_ = child;
        break;
    }
    preloader->addOverlay(background, FILL, 1, explicitBounds(), backgroundShape_);
}

void GuestLoginMediator::closePopup() {
    if (closed_) return;
    // Set before anything is taken down, so that a further closing event, even one raised by the
    // removal itself, returns at once.
    closed_ = true;
    symbolRegistry->removeRequest(BACKGROUND, this);
    if (background_) {
        preloader->removeOverlay(background_);
        background_->deleteLater();
    }
    // Removing the popup ends this mediator; nothing of it is used after.
    if (popup) popup->remove();
}

// After closePopup() this repeats the clean-up without effect: background_ is null once the item
// is deleted, and a second deleteLater() on a waiting item adds nothing.
void GuestLoginMediator::destroy() {
    symbolRegistry->removeRequest(BACKGROUND, this);
    // A popup taken away without this mediator closing it (the application that made it went) leaves
    // its background to go with it; the loading screen's holder lets go of what is deleted.
    if (background_) background_->deleteLater();
    AbstractMediator::destroy();
}

}  // namespace caldmere
