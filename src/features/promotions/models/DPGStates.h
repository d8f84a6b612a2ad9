#pragma once
// The daily prize game's states, the values of the game model's `state`.

#include <QString>

namespace caldmere {

struct DPGStates {
    // A free or bought spin is ready.
    static inline const QString ELIGIBLE = QStringLiteral("eligible");
    // The play call and the turning wheel.
    static inline const QString SPINNING = QStringLiteral("spinning");
    // The prize of the last day stands in place of the wheel.
    static inline const QString WIN_CELEBRATION = QStringLiteral("celebrateWin");
    // A subscriber's spin is ready.
    static inline const QString PLATINUM_SPIN = QStringLiteral("platinumSpinning");
    // No spin is left; one can be bought.
    static inline const QString RE_BUY = QStringLiteral("reBuy");
    // A spin is being bought.
    static inline const QString PURCHASING = QStringLiteral("purchasing");
    // The play failed; the wheel is being stopped.
    static inline const QString ERROR = QStringLiteral("error");
};

}  // namespace caldmere
