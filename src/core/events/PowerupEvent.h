#pragma once
// A power-up used: the player's own, confirmed by the server, or one a daub has just consumed on a
// card square. One type per power-up kind, the prefix followed by the kind's number; the data is
// the power-up value object itself.

#include "core/events/AbstractEvent.h"

#include <memory>

namespace caldmere {

class PowerupVO;

class PowerupEvent : public AbstractEvent {
public:
    // The type is taken from the power-up's kind at construction.
    explicit PowerupEvent(std::shared_ptr<PowerupVO> powerup, bool used = false);

    static inline const QString prefix = QStringLiteral("PowerupEvent::");
    // The prefix joined with the kind in decimal: getType(1016) is "PowerupEvent::1016".
    static QString getType(qint32 kind) { return prefix + QString::number(kind); }

    // The data as a power-up, or null when it is something else.
    std::shared_ptr<PowerupVO> powerupVO() const {
        const auto* powerup = dataAs<std::shared_ptr<PowerupVO>>();
        return powerup ? *powerup : nullptr;
    }

    // True when a daub consumed the power-up on a square, false for the player's own use.
    bool used = false;
};

}  // namespace caldmere
