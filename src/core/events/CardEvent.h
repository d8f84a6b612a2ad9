#pragma once
// Buying and showing cards. The data:
//   PURCHASE_CARDS                        PurchaseRequest
//   CARD_SELECTED, NUMBER_DAUB_ALERTED    qint32 (the cards chosen; the number whose square flashed)
// NOTIFY_UNDAUBED_CALLS is raised by a card view on itself, never on the bus, so it is a bare name.

#include "core/events/AbstractEvent.h"

#include <functional>

namespace caldmere {

class CardEvent : public AbstractEvent {
public:
    using AbstractEvent::AbstractEvent;

    // The game view's request to buy cards, with its continuations for success and failure.
    struct PurchaseRequest {
        qint32 count = 0;
        std::function<void()> onResult;
        std::function<void()> onFault;
    };

    static inline const QString SHOWING_CARDS = QStringLiteral("CardEvent::showingCards");
    static inline const QString PURCHASE_CARDS = QStringLiteral("CardEvent::purchaseCards");
    static inline const QString ENABLE_PURCHASE = QStringLiteral("CardEvent::enablePurchase");
    static inline const QString DISABLE_PURCHASE = QStringLiteral("CardEvent::disablePurchase");
    static inline const QString CARD_SELECTED = QStringLiteral("CardEvent::cardSelected");
    static inline const QString NOTIFY_UNDAUBED_CALLS = QStringLiteral("notifyUndaubedCalls");
    static inline const QString NUMBER_DAUB_ALERTED = QStringLiteral("CardEvent::numberAutoDaubed");
};

}  // namespace caldmere
