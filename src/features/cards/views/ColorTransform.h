#pragma once
// A colour transform of a symbol: each channel is multiplied, then offset (0 to 255). Symbols that
// can be tinted declare the six properties and draw their colours through them; a symbol without
// them reads as the neutral transform and ignores the writes.

#include <QObject>
#include <QVariant>

namespace caldmere {

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0;

    static ColorTransform read(const QObject* symbol) {
        ColorTransform transform;
        auto value = [symbol](const char* name, double fallback) {
            const QVariant held = symbol->property(name);
            return held.isValid() ? held.toDouble() : fallback;
        };
        transform.redMultiplier = value("redMultiplier", 1);
        transform.greenMultiplier = value("greenMultiplier", 1);
        transform.blueMultiplier = value("blueMultiplier", 1);
        transform.redOffset = value("redOffset", 0);
        transform.greenOffset = value("greenOffset", 0);
        transform.blueOffset = value("blueOffset", 0);
        return transform;
    }

    void writeTo(QObject* symbol) const {
        if (!symbol->property("redMultiplier").isValid()) return;
        symbol->setProperty("redMultiplier", redMultiplier);
        symbol->setProperty("greenMultiplier", greenMultiplier);
        symbol->setProperty("blueMultiplier", blueMultiplier);
        symbol->setProperty("redOffset", redOffset);
        symbol->setProperty("greenOffset", greenOffset);
        symbol->setProperty("blueOffset", blueOffset);
    }
};

}  // namespace caldmere
