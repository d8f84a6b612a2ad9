#pragma once
// Hides the whole application behind the no-network alert 20 s after the game server became
// unreachable, and takes the alert away as soon as it answers again. Made while the context is
// configured and kept for its life; it owns its view.

#include "core/util/Actor.h"
#include "framework/Mediator.h"
#include "platform/Clock.h"

#include <QPointer>

namespace caldmere {

class ConnectivityAlertPopup;
class IConnectivityModel;

class ConnectivityAlertMediator : public Mediator, public Loggable {
public:
    static constexpr qint64 VIEW_DELAY = 20000;
    // How long after start a still unreachable server counts as a loss.
    static constexpr qint64 INITIAL_CHECK_DELAY = 5000;

    void initialize() override;
    // The context goes: the view goes with it.
    void destroy() override;

    bool alertShowing() const;

protected:
    // Its lines are debug lines, written locally only.
    Bus* remoteLogBus() const override { return nullptr; }

private:
    void onConnectivityLoss();
    void onConnectivityGain();
    void showAlert();
    void fitToStage();

    Inject<IConnectivityModel> connectivityModel;
    Inject<Clock> clock;
    QPointer<ConnectivityAlertPopup> view;
    Timer alertTimer_;
    Timer initialCheck_;
    bool initialized_ = false;
    bool viewCompleted_ = false;
};

}  // namespace caldmere
