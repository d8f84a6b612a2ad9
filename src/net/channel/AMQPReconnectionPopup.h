#pragma once
// The notice shown while the room channel reconnects: a turning globe, then, if the channel gives up,
// the failure texts. Its one button leaves the room.

#include "framework/Bus.h"
#include "framework/Injector.h"
#include "ui/SymbolVisualElement.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

#include <QPointer>

namespace caldmere {

class AMQPReconnectionPopup : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(bool isReconnecting READ isReconnecting NOTIFY isReconnectingChanged)
public:
    AMQPReconnectionPopup();

    bool isReconnecting() const { return isReconnecting_; }
    // The channel gave up: the failure texts stay until the button is pressed.
    void connectionFailed();
    // Leaves the room, then closes.
    Q_INVOKABLE void actionButtonClick();

Q_SIGNALS:
    void isReconnectingChanged();

protected:
    void skinAttached() override;

private:
    // The globe's clips, nested ones included, play while it shows on the stage and stop when it goes.
    void updateGlobe();

    QPointer<SymbolVisualElement> globe_;
    Inject<Bus> eventDispatcher;
    bool isReconnecting_ = true;
};

}  // namespace caldmere
