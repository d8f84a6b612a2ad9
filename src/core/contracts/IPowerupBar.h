#pragma once
// The power-up bar's switch that others hold: while it is on, daubs do not charge the bar. Play
// again and fix cards turn it on for the moment they re-daub the cards.

namespace caldmere {

class IPowerupBar {
public:
    virtual ~IPowerupBar() = default;

    static bool& suppressProgress() {
        static bool suppressed = false;
        return suppressed;
    }
};

}  // namespace caldmere
