#pragma once
// Shows a popup for an event: makes it, lets the subclass fill it, and hands it to the popup
// queue. The command then lives as long as its popup is open, hearing the popup's open, confirm,
// cancel and close notices through four hooks, and it fits an oversized popup to the screen when
// the popup first opens.
//
//     class WaysToWinPopupCommand : public PopupCommand<WaysToWinPopupComponent> {
//     protected:
//         void configurePopup() override {
//             PopupCommand::configurePopup();
//             popup()->setIsActive(true);
//         }
//     };
//
// and the row `commandMap.map<WaysToWinPopupCommand>(BGameEvent::WAYS_TO_WIN)`.

#include "core/commands/AbstractCommand.h"
#include "platform/Clock.h"
#include "ui/MadeAsQml.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"
#include "ui/popups/PopupQueue.h"

#include <QPointer>

namespace caldmere {

class AbstractPopupCommand : public AbstractCommand {
public:
    void execute() override;

    // Delays of the fitting: a skin with view states is measured again, a scaled popup re-centred.
    static constexpr qint64 REMEASURE_DELAY_MS = 30;
    static constexpr qint64 RECENTER_DELAY_MS = 30;

protected:
    // Makes the popup of this command's class; PopupCommand<P> supplies it.
    virtual AbstractSkinnablePopupComponent* makePopup() = 0;
    // Makes the popup and hears its notices.
    virtual void createInstance();
    // Arranges the fitting; subclasses call it, then set the popup's data and flags.
    virtual void configurePopup();
    virtual void onOpen() {}
    virtual void onConfirm() {}
    virtual void onCancel() {}
    // Stops hearing the popup; subclasses add their close-time work around it.
    virtual void onClose();
    void recenterPopup();
    // Hands the popup to the queue; one the queue refuses goes at once, unheard.
    void queuePopup();

    AbstractSkinnablePopupComponent* popupComponent() const { return popup_; }
    Bus* remoteLogBus() const override { return eventDispatcher.get(); }

    bool frontOfQueue = false;
    Inject<PopupQueue> popupQueue;
    Inject<Clock> clock;

private:
    void fit();

    QPointer<AbstractSkinnablePopupComponent> popup_;
    std::vector<Subscription> hooks_;
    QMetaObject::Connection fitWatch_;
    bool fitPutOff_ = false;
};

template <class P>
class PopupCommand : public AbstractPopupCommand {
protected:
    AbstractSkinnablePopupComponent* makePopup() override {
        // Made as QML would make it, so that its skin is there before it is configured.
        return madeAsQml<P>();
    }
    P* popup() const { return static_cast<P*>(popupComponent()); }
};

}  // namespace caldmere
