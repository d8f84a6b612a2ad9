#pragma once
// The power-up bar of the bingo room, as the commands outside its feature see it: the store's
// power-up purchases reset it after a purchase (and test whether it asks the player to buy more),
// and the flows that re-daub cards hold its charging off while they run. The bar made last
// registers itself; none while no bar exists.

#include <QObject>
#include <QPointer>

namespace caldmere {

class IPowerupBar {
public:
    virtual ~IPowerupBar() = default;

    // Back to an empty bar in warm-up, usable again.
    virtual void reset() = 0;
    // The bar shows its buy-more text.
    virtual bool isSellState() const = 0;

    // The bar made last, or null when there is none (or it is gone).
    static IPowerupBar* instance() { return registered().item ? registered().bar : nullptr; }
    // The bar's item guards the pointer: when the item goes, instance() answers null.
    static void setInstance(IPowerupBar* bar, QObject* item) {
        registered().bar = bar;
        registered().item = item;
    }

    // While true, daubs do not charge any bar: re-daubing cards after a fix or a play-again must
    // not look like the player's own daubs.
    static bool& suppressProgress() {
        static bool suppressed = false;
        return suppressed;
    }

private:
    struct Registered {
        IPowerupBar* bar = nullptr;
        QPointer<QObject> item;
    };
    static Registered& registered() {
        static Registered one;
        return one;
    }
};

}  // namespace caldmere
