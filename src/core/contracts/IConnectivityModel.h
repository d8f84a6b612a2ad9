#pragma once
// Whether the game server can be reached, and the work that waits for it. Announced as
// "connectivityChange".

#include "core/models/AbstractModel.h"

#include <any>
#include <functional>
#include <vector>

namespace caldmere {

class IConnectivityModel : public virtual IBingoModel {
public:
    using ConnectArguments = std::vector<std::any>;

    // Work that waits for the connection. The name tells which queued entries are the same
    // callback; the function carries its owner with it.
    struct ConnectCallback {
        QString name;
        std::function<void(const ConnectArguments& arguments)> function;
    };

    // The game server's address answered the last check.
    virtual bool isConnected() const = 0;
    // True on devices: start-up checks connectivity first.
    virtual bool requiresInitialCheck() const = 0;
    // Connectivity is watched (at first): on, the watch restarts and polls every 3,000 ms while
    // unreachable; off, it stops.
    virtual bool monitorEnabled() const = 0;
    virtual void setMonitorEnabled(bool enabled) = 0;
    // A new status, or the first after the application came back to the front, is stored, posts
    // "connectivityGain" or "connectivityLoss" and announces.
    virtual void registerCurrentStatus(bool connected) = 0;
    // Runs the callback at once when connected; otherwise queues it, to run in order when the
    // connection returns. With `replace`, a queued entry of the same callback takes the new
    // function and arguments and moves to the end.
    virtual void addOnConnectCallback(ConnectCallback callback, ConnectArguments arguments = {},
                                      bool replace = false) = 0;
};

}  // namespace caldmere
