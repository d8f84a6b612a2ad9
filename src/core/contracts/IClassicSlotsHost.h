#pragma once
// The slot machine's view as the game area reaches it: the game area makes it the first time a
// machine is entered, through the maker the slot machine's wiring hands over; empty while the
// classic slot machine is not part of the build.

#include <functional>

class QQuickItem;

namespace caldmere {

class IClassicSlotsHost {
public:
    using Maker = std::function<QQuickItem*(QQuickItem* parent)>;
    static Maker& maker() {
        static Maker current;
        return current;
    }
};

}  // namespace caldmere
