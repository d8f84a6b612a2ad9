#pragma once
// The background time-out keeper, as start-up switches it on for the automatic logins; the login
// feature keeps it.

namespace caldmere {

class IBackgroundExecution {
public:
    virtual ~IBackgroundExecution() = default;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

}  // namespace caldmere
