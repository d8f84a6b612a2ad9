/*
 * addPopup() files a popup in the active, passive or deferred list, and show() opens the next one
 * when none is current. openPopup() listens for that popup's open and close notices; the close
 * notice clears current_ and calls show() again, so the queue moves on by itself. Locking holds
 * back the passive list, while pausing sends newcomers to the deferred list and keeps it shut. The
 * lists hold plain pointers and never delete a popup.
 */
#include "ui/popups/PopupQueue.h"

#include "core/contracts/IPopup.h"
#include "core/events/PopupEvent.h"
#include "core/events/PopupQueueEvent.h"
#include "core/util/DescribeUtil.h"
#include "ui/gpu/GpuLayer.h"

namespace caldmere {

namespace {
void note(const char* operation) { LogUtil::info(QStringLiteral("PopupQueue::%1()").arg(QLatin1String(operation))); }
}  // namespace

PopupQueue::PopupQueue() = default;
PopupQueue::~PopupQueue() = default;

bool PopupQueue::comparePopupType(const IPopup* a, const IPopup* b) {
    // typeid on the dereferenced pointers gives the actual class behind the interface. Null
    // matches nothing, so an empty current_ needs no check by the caller.
    return a && b && DescribeUtil::className(typeid(*a)) == DescribeUtil::className(typeid(*b));
}

bool PopupQueue::checkIfTypeExists(IPopup* popup) const {
    auto listed = [popup](const PopupCollection& list) {
        for (IPopup* waiting : *list.items())
            if (comparePopupType(waiting, popup)) return true;
        return false;
    };
    return listed(deferred_) || listed(active_) || listed(passive_) || comparePopupType(current_, popup);
}

// Deferred popups do not count.
bool PopupQueue::isEmpty() const { return !current_ && active_.length() == 0 && passive_.length() == 0; }

bool PopupQueue::addPopup(IPopup* popup, bool frontOfQueue) {
    note("addPopup");
    if (!popup) return false;
    // The deferred list is searched too, so a popup put off blocks another of its class.
    if (!popup->allowMultiples() && checkIfTypeExists(popup)) return false;
    auto place = [popup, frontOfQueue](PopupCollection& list) {
        if (frontOfQueue)
            list.addPopupNext(popup);
        else
            list.addPopup(popup);
    };
    if (popup->isDeferred() || paused_) {
        place(deferred_);
        return true;
    }
    place(popup->isActive() ? active_ : passive_);
    show();
    // Sent after show(), so the popup may already be open when listeners hear of it. Deferred ones
    // return earlier, without a notice.
    announce(PopupQueueEvent::POPUP_ADDED);
    return true;
}

void PopupQueue::show() {
    note("show");
    if (current_) return;
    if (active_.length() > 0) return openPopup(active_.shift());
    if (!locked_ && passive_.length() > 0) return openPopup(passive_.shift());
    if (!paused_ && deferred_.length() > 0) return openPopup(deferred_.shift());
    // Any call that finds nothing to open gets here, so unlock() on an empty queue announces it
    // again.
    if (!suppressEmptied_) announce(PopupQueueEvent::QUEUE_EMPTIED);
    if (!GpuLayer::current()) return;
    touchFlag_ = true;
    std::erase_if(touchTimers_, [](const Timer& timer) { return !timer.active(); });
    // The flag is read when the timer fires, not now. If a modal popup opens 400 ms after the
    // queue ran empty, it sets the flag to false, and the timer at 1000 ms leaves the layer
    // blocked.
    touchTimers_.push_back(clock->after(TOUCH_DELAY_MS, [this] {
        if (GpuLayer* layer = GpuLayer::current()) layer->setTouchable(touchFlag_);
    }));
}

void PopupQueue::openPopup(IPopup* popup) {
    note("openPopup");
    // Set before open(), because both handlers ignore a popup that is not the current one.
    current_ = popup;
    // Both notices are heard from before open() is asked: a popup may close within its own open.
    openWatch_ = popup->viewEvents().on(PopupEvent::OPEN, [this, popup](const EventPtr&) { onPopupOpen(popup); });
    closeWatch_ = popup->viewEvents().on(PopupEvent::CLOSE, [this, popup](const EventPtr&) { onPopupClose(popup); });
    popup->open();
}

void PopupQueue::onPopupOpen(IPopup* popup) {
    if (popup != current_) return;
    note("onPopupOpen");
    openWatch_.reset();
    if (popup->isModal())
        if (GpuLayer* layer = GpuLayer::current()) {
            layer->setTouchable(false);
            touchFlag_ = false;
        }
}

void PopupQueue::onPopupClose(IPopup* popup) {
    if (popup != current_) return;
    openWatch_.reset();
    closeWatch_.reset();
    // Must be cleared before show(), which returns at once while a popup is current.
    current_ = nullptr;
    show();
}

void PopupQueue::lock() {
    note("lock");
    locked_ = true;
}

void PopupQueue::unlock() {
    note("unlock");
    locked_ = false;
    show();
}

void PopupQueue::pause() {
    note("pause");
    paused_ = true;
}

void PopupQueue::unpause() {
    note("unpause");
    paused_ = false;
    show();
}

void PopupQueue::runDeferredPopups() {
    if (deferred_.length() == 0) return;
    // Taken out before addPopup(), whose class check would otherwise find the popup itself in the
    // list. The flag is cleared for a like reason: with it set, the popup would be deferred again.
    IPopup* popup = deferred_.shift();
    popup->setIsDeferred(false);
    // Refused now (one of its class came while it waited): it will never open, and nobody else holds it.
    if (!addPopup(popup, false)) popup->discard();
}

void PopupQueue::removePendingPopup(IPopup* popup) {
    if (!popup || popup == current_) return;
    // isActive() must still answer as it did when the popup was added, or the wrong list is
    // searched.
    PopupCollection& list = popup->isActive() ? active_ : passive_;
    const qint32 index = list.indexOf(popup);
    if (index < 0) return;
    list.splice(index, 1);
    announce(PopupQueueEvent::POPUP_REMOVED);
}

void PopupQueue::closeActivePopupAndEmptyQueue(bool announceEmptied) {
    note("closeActivePopupAndEmptyQueue");
    // Worked out now, while the lists still show whether anything will be dropped.
    announceEmptied = announceEmptied && (active_.length() > 0 || passive_.length() > 0);
    // The dropped ones never open, so no close notice lets their makers go: they are let go here.
    std::vector<IPopup*> dropped(active_.items()->begin(), active_.items()->end());
    dropped.insert(dropped.end(), passive_.items()->begin(), passive_.items()->end());
    active_.removeAll();
    passive_.removeAll();
    for (IPopup* popup : dropped) popup->discard();
    if (current_) {
        // Closing leads through onPopupClose() to show(), which sends the emptied notice itself;
        // the flag silences it there when it is not wanted.
        suppressEmptied_ = !announceEmptied;
        current_->close();
        suppressEmptied_ = false;
    } else if (announceEmptied) {
        announce(PopupQueueEvent::QUEUE_EMPTIED);
    }
}

void PopupQueue::announce(const QString& type) { dispatch(std::make_shared<PopupQueueEvent>(type)); }

}  // namespace caldmere
