#pragma once
// The phone skins size their filters by the application's full scaling adjustment, which the
// application object above the stage carries; 1 until the first layout pass or off the stage.

#include <QQuickItem>

namespace caldmere {

inline double fullScalingAdjustmentAbove(const QQuickItem* item) {
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        const QVariant value = at->property("fullScalingAdjustment");
        if (value.isValid()) return value.toDouble();
    }
    return 1;
}

// n times the adjustment, cut to a whole number, when the adjustment is above 1; else n.
inline int adjustFilterScale(int n, double scalingAdjustment) {
    return scalingAdjustment > 1 ? int(n * scalingAdjustment) : n;
}

}  // namespace caldmere
