/*
 * Defines two event type strings under a shared prefix and takes construction and data handling
 * unchanged from AbstractEvent.
 */
#pragma once
// The settings popup.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class SettingsEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

    static inline const QString OPEN = QStringLiteral("SettingsEvent::open");
    static inline const QString TOGGLE_SOUNDEFFECTS = QStringLiteral("SettingsEvent::toggleSoundEffects");
};

}  // namespace caldmere
