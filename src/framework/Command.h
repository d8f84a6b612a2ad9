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
    // A callback that keeps this command alive until it has been called or dropped.
    template <class Self, class... Args>
    std::function<void(Args...)> keep(void (Self::*method)(Args...)) {
        auto self = std::static_pointer_cast<Self>(shared_from_this());
        return [self, method](Args... args) { ((*self).*method)(std::forward<Args>(args)...); };
    }
    // The same for a lambda that captures this command.
    template <class F>
    auto keep(F&& body) {
        return [self = shared_from_this(), body = std::forward<F>(body)](auto&&... args) mutable {
            (void)self;
            return body(std::forward<decltype(args)>(args)...);
        };
    }

    void dispatch(const EventPtr& event) { eventDispatcher->dispatch(event); }

    Inject<Bus> eventDispatcher;
};

}  // namespace caldmere
