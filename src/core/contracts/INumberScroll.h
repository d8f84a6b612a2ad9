#pragma once
// The ball strip as the commands of the round reach it: the one instance, which registers itself
// when it is made and unregisters when it goes. The next-balls power-up waits for it to be still.

namespace caldmere {

class INumberScroll {
public:
    virtual ~INumberScroll() = default;
    // No ball is sliding.
    virtual bool isStopped() const = 0;

    static INumberScroll*& instance() {
        static INumberScroll* current = nullptr;
        return current;
    }
};

}  // namespace caldmere
