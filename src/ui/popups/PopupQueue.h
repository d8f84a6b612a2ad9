#pragma once
// Shows one popup at a time. Active popups (the player asked for them) go ahead of passive ones
// (the game offers them); passive ones wait while the queue is locked; a popup whose class is
// already waiting or shown is dropped unless it allows several. Its notices go on the bus, and
// while a modal popup shows the GPU-drawn layer takes no touches. One per context, injected by
// its class.

#include "core/util/Actor.h"
#include "platform/Clock.h"
#include "ui/popups/PopupCollection.h"

namespace caldmere {

class IPopup;

class PopupQueue : public Actor {
public:
    PopupQueue();
    ~PopupQueue() override;
    PopupQueue(const PopupQueue&) = delete;
    PopupQueue& operator=(const PopupQueue&) = delete;

    // Queues the popup at the end of its list, or at the front when asked. False when it is refused
    // (its class waits or shows, and it allows no multiples): it stays its maker's, who lets it go.
    bool addPopup(IPopup* popup, bool frontOfQueue = false);
    // Opens the next popup when none shows.
    void show();
    void lock();
    void unlock();
    void pause();
    void unpause();
    // Moves the first deferred popup into the normal flow; one refused there is let go (discarded).
    void runDeferredPopups();
    // Takes a waiting popup out of its list; the shown one and deferred ones stay.
    void removePendingPopup(IPopup* popup);
    // Lets every waiting popup go (discarded, never opened) and closes the shown one; deferred ones
    // stay. queueEmptied follows only when asked and something was dropped.
    void closeActivePopupAndEmptyQueue(bool announce = false);

    bool checkIfTypeExists(IPopup* popup) const;
    static bool comparePopupType(const IPopup* a, const IPopup* b);

    bool isEmpty() const;
    bool locked() const { return locked_; }
    bool paused() const { return paused_; }
    IPopup* currentPopup() const { return current_; }
    const PopupCollection& activePopups() const { return active_; }
    const PopupCollection& passivePopups() const { return passive_; }
    const PopupCollection& deferredPopups() const { return deferred_; }

    // After the queue runs empty the GPU-drawn layer takes touches again, this much later.
    static constexpr qint64 TOUCH_DELAY_MS = 1000;

private:
    void openPopup(IPopup* popup);
    void onPopupOpen(IPopup* popup);
    void onPopupClose(IPopup* popup);
    void announce(const QString& type);

    Inject<Clock> clock;
    IPopup* current_ = nullptr;
    bool suppressEmptied_ = false;
    bool locked_ = false;
    bool paused_ = false;
    bool touchFlag_ = false;
    PopupCollection active_, passive_, deferred_;
    Subscription openWatch_, closeWatch_;
    std::vector<Timer> touchTimers_;
};

}  // namespace caldmere
