#pragma once
// A request for an interstitial advert. No command answers it in this build; the game view sends
// it when a player who is neither premium nor new runs short of tokens in a room.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class AdvertisingEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

    static inline const QString SHOW_APPNEXT_INTERSTITIAL = QStringLiteral("AdvertisingEvent::showAppNextInterstitial");
};

}  // namespace caldmere
