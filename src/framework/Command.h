#pragma once
// A command is made for one dispatch of its event, runs execute() and is dropped. One that waits
// for a reply or a timer lives on through the callbacks it hands out with keep().

#include "framework/Bus.h"
#include "framework/Injector.h"

namespace caldmere {

class Command : public std::enable_shared_from_this<Command> {
public:
    virtual ~Command() = default;
    virtual void execute() {}

protected:
    // A callback that keeps this command alive until it has been called or dropped. Once the context
    // is torn down (a restart, the end) the callback does nothing: what the command reaches is gone.
    template <class Self, class... Args>
    std::function<void(Args...)> keep(void (Self::*method)(Args...)) {
        auto self = std::static_pointer_cast<Self>(shared_from_this());
        return [self, method, bus = eventDispatcher.shared()](Args... args) {
            if (!bus->closed()) ((*self).*method)(std::forward<Args>(args)...);
        };
    }
    // The same for a lambda that captures this command; after the teardown it answers an empty value.
    template <class F>
    auto keep(F&& body) {
        return [self = shared_from_this(), bus = eventDispatcher.shared(),
                body = std::forward<F>(body)](auto&&... args) mutable {
            (void)self;
            using Result = decltype(body(std::forward<decltype(args)>(args)...));
            if (bus->closed()) {
                if constexpr (std::is_void_v<Result>)
                    return;
                else
                    return Result{};
            }
            return body(std::forward<decltype(args)>(args)...);
        };
    }

    void dispatch(const EventPtr& event) { eventDispatcher->dispatch(event); }

    Inject<Bus> eventDispatcher;
};

}  // namespace caldmere
