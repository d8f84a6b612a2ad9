#pragma once
// Whether the game server can be reached. An installed application probes the call address and
// follows the application's trips to the background; elsewhere the model makes no probe and stays
// not connected. Work queued while unreachable runs, in order, as soon as a check answers and
// before the gain goes out.

#include "core/contracts/IConnectivityModel.h"
#include "framework/Injector.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Lifecycle.h"

#include <QMetaObject>
#include <deque>

namespace caldmere {

class Reachability;

class ConnectivityModel : public AbstractModel, public IConnectivityModel {
public:
    // The address probed; boot sets it to the game server's call address before the model is made.
    static inline QString TEST_URL = QStringLiteral("https://www.example.com/");
    static constexpr qint64 INTENSIVE_CHECKING_INTERVAL = 3000;
    static inline const QString NETWORK_CHANGE = QStringLiteral("networkChange");

    ~ConnectivityModel() override;
    void postConstruct();

    QString updateEventConstant() const override;
    bool isValid() const override { return true; }

    bool isConnected() const override { return isConnected_; }
    bool requiresInitialCheck() const override;
    bool monitorEnabled() const override { return monitorEnabled_; }
    void setMonitorEnabled(bool enabled) override;
    void registerCurrentStatus(bool connected) override;
    void addOnConnectCallback(ConnectCallback callback, ConnectArguments arguments = {}, bool replace = false) override;

    // The runtime's notices.
    void onNetworkStatusUpdate();
    void onNetworkChange();
    void onDeactivate();
    void onActivate();

    // For tests: the probe, or none.
    std::shared_ptr<Reachability> probe() const { return monitor_; }

private:
    struct CallBack {
        ConnectCallback callback;
        ConnectArguments params;
    };

    Inject<Http> http;
    Inject<Clock> clock;
    Inject<Lifecycle> lifecycle;
    Inject<DeviceFacts> device;

    bool isConnected_ = false;
    bool monitorEnabled_ = true;
    bool deactivated_ = false;
    bool activating_ = false;
    std::shared_ptr<Reachability> monitor_;
    std::deque<CallBack> callBackQueue;
    std::vector<QMetaObject::Connection> connections_;
};

}  // namespace caldmere
