#pragma once
// Promotional billboards and their client-side triggers. TRIGGER carries a trigger name (QString);
// PURCHASE_PRODUCT and GIVEAWAY_PRODUCT carry the billboard action's item.
//
// The trigger handshake needs the bus to deliver synchronously: the client-side billboard command
// sets wasHandled when a billboard answers the trigger, and the sender reads it right after its
// dispatch. For IAP-reprompt, additionalData holds the cancelled std::shared_ptr<StoreEvent>.

#include "core/events/AbstractEvent.h"

namespace caldmere {

class BillboardEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

    std::any additionalData;
    bool wasHandled = false;

    static inline const QString SHOW = QStringLiteral("BillboardEvent::show");
    static inline const QString SHOW_BILLBOARD = QStringLiteral("BillboardEvent::showBillboard");
    static inline const QString CHECK_AVAILABILITY = QStringLiteral("BillboardEvent::checkAvailability");
    static inline const QString TRIGGER = QStringLiteral("BillboardEvent::trigger");
    static inline const QString PURCHASE_SUBSCRIPTION = QStringLiteral("BillboardEvent::purchaseSubscription");
    static inline const QString PURCHASE_PRODUCT = QStringLiteral("BillboardEvent::purchaseProduct");
    static inline const QString GIVEAWAY_PRODUCT = QStringLiteral("BillboardEvent::giveawayProduct");

    // Client-side trigger names, matched against the event name of a billboard's client event.
    static inline const QString BILLBOARD_LINK_EMAIL = QStringLiteral("Link-Email-Click");
    static inline const QString BILLBOARD_PLATINUM_CLUB = QStringLiteral("Platinum-Club-Click");
    static inline const QString BILLBOARD_ENTER_VIDEO_SLOTS_LOBBY = QStringLiteral("Enter-Slots-Lobby");
    static inline const QString BILLBOARD_ENTER_CLASSIC_SLOTS_LOBBY = QStringLiteral("Enter-Classic-Slots-Lobby");
    static inline const QString BILLBOARD_LOW_ON_COIN_BILLBOARD = QStringLiteral("Low-On-Coin-Billboard");
    static inline const QString BILLBOARD_IAP_REPROMPT = QStringLiteral("IAP-reprompt");
};

}  // namespace caldmere
