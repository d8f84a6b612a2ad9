#pragma once
// A popup, as the popup queue, the back key and the popup listing see it. Its notices
// ("PopupEvent::open", "::close", "::confirm", "::cancel") go out on its own view events,
// carrying the popup. A popup on the popup base starts modal, centred and passive; deferred and
// multiples are off.

#include "core/contracts/IClosablePopup.h"

class QQuickItem;

namespace caldmere {

class Bus;

class IPopup : public virtual IClosablePopup {
public:
    // Where its notices are posted: the view's own events. A popup that is a Component answers
    // with Component::viewEvents(), so that one dispatcher serves both.
    virtual Bus& viewEvents() = 0;

    // Shown modally: the views below, the GPU-drawn screen too, take no input meanwhile.
    virtual bool isModal() const = 0;
    virtual void setIsModal(bool modal) = 0;
    // Centred on its parent when opened.
    virtual bool isCentered() const = 0;
    virtual void setIsCentered(bool centered) = 0;
    // Queued with the active popups: shown before the passive ones, and while the queue is locked.
    virtual bool isActive() const = 0;
    virtual void setIsActive(bool active) = 0;
    // Held by the queue until deferred popups run, which clears it.
    virtual bool isDeferred() const = 0;
    virtual void setIsDeferred(bool deferred) = 0;
    // May be queued while a popup of its class is queued or shown; otherwise such a popup is dropped.
    virtual bool allowMultiples() const = 0;
    virtual void setAllowMultiples(bool allow) = 0;
    // The view it is shown over; none while closed.
    virtual QQuickItem* popupParent() const = 0;

    virtual void center() = 0;
    // Posts the confirm notice, then closes unless a listener cancelled the notice's default action.
    virtual void confirm() = 0;
    // Posts the cancel notice, then closes.
    virtual void cancel() = 0;
    // Shows it over the parent (none: the application's root view), modally when isModal, centred
    // when isCentered, and posts the open notice.
    virtual void open(QQuickItem* parent = nullptr) = 0;
    // Removes it, clears popupParent, and posts the close notice.
    void close() override = 0;
    // Lets go of one that will not be opened, which the queue dropped: it goes, with what holds it.
    virtual void discard() = 0;
};

}  // namespace caldmere
