#pragma once
// The host page's script bridge of browser builds. A device has none, so nothing maps this
// contract there, and the commands that would use it do nothing.

#include "core/records/Json.h"

#include <functional>

namespace caldmere {

class IScriptBridge {
public:
    using Callback = std::function<void(const Json& arguments)>;
    virtual ~IScriptBridge() = default;

    // Lets the page call the callback under the name.
    virtual void addCallback(const QString& name, Callback callback) = 0;
    // Calls a function of the page with the arguments in order, then the callback (may be empty).
    virtual void call(const QString& function, const Json& arguments, Callback callback) = 0;
};

}  // namespace caldmere
