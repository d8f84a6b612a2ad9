#pragma once
// The native Facebook session as start-up needs it for the login decision; the login feature
// keeps it.

#include <QString>
#include <functional>

namespace caldmere {

class IFacebookSession {
public:
    virtual ~IFacebookSession() = default;
    // The device offers Facebook at all.
    virtual bool isSupported() const = 0;
    virtual void initialize(const QString& appId) = 0;
    // The access token the extension holds now, or empty.
    virtual QString accessToken() const = 0;
    // Takes a live native session over quietly, else opens the native log-in.
    virtual void login(bool atStartup) = 0;
    virtual bool isNativelyLoggedIn() const = 0;
    virtual QString currentToken() const = 0;
    // Called once, on the next successful native log-in, and then cleared.
    virtual void setLoginCallback(std::function<void()> callback) = 0;
};

}  // namespace caldmere
