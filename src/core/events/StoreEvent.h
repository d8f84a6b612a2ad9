#pragma once
// A purchase request: a service request with the purchase's amount, package and origin. Its
// commands go through the store service, the billing wrapper or a popup first. The data starts as
// an empty record; billboard purchases put the package record into it.

#include "core/events/ServiceEvent.h"
#include "core/util/ClassReference.h"

#include <QObject>
#include <QPointer>
#include <optional>

namespace caldmere {

class StoreEvent : public ServiceEvent {
public:
    // Throws like ServiceEvent when a callback is missing.
    StoreEvent(QString type, qint32 amount, QString packageId, ResultCallback onResult, FaultCallback onFault,
               QString source = QStringLiteral("unknown"));

    // A new event of another type standing for the same purchase: same fields, the same buyer even
    // if the signed-in player changed since, and the very same data record.
    std::shared_ptr<StoreEvent> cloneToAlternateType(const QString& type) const;

    // Coins, tokens, keys or power-ups bought or needed; 1 for a promotion, boost, giveaway or rebuy;
    // the price or bet for NOT_ENOUGH_COINS; the tokens to convert for CONVERT_TOKENS; -1 for a
    // collection item.
    qint32 amount = 0;
    QString packageId;  // "N/A" where the sender knows no package
    QString source;     // where in the game the purchase started, for analytics and the partner popup
    std::optional<ClassReference> assetClass;  // a picture class a sender may attach
    QString userId;                            // the buyer: the signed-in player when the event was made
    bool useCurrency = false;                  // a power-up package paid with money instead of coins
    bool rePromptIsRequired = true;            // ask again through the re-prompt billboard when the player cancels
    bool retry = false;                        // this event repeats a purchase after such a re-prompt
    QPointer<QObject> displayParent;           // the popup that started the purchase; the partner popups open inside it

    // clang-format off
#define CALDMERE_STORE_TYPE(constant, name) static inline const QString constant = QStringLiteral("StoreEvent::" name);
    CALDMERE_STORE_TYPE(CONVERT_TOKENS, "convertTokens")
    CALDMERE_STORE_TYPE(EARN_FREE_TOKENS, "earnFreeTokens")
    CALDMERE_STORE_TYPE(NOT_ENOUGH_TOKENS, "notEnoughTokens")
    CALDMERE_STORE_TYPE(NOT_ENOUGH_COINS, "notEnoughCoins")
    CALDMERE_STORE_TYPE(PURCHASE_COINS, "purchaseCoins")
    CALDMERE_STORE_TYPE(PURCHASE_COLLECTION_ITEM, "purchaseCollectionItem")
    CALDMERE_STORE_TYPE(PURCHASE_POWERUPS, "purchasePowerups")
    CALDMERE_STORE_TYPE(PURCHASE_KEYS, "purchaseKey")
    CALDMERE_STORE_TYPE(PURCHASE_TOKENS, "purchaseTokens")
    CALDMERE_STORE_TYPE(PURCHASE_RESET, "purchaseReset")
    CALDMERE_STORE_TYPE(PURCHASE_PLAY_AGAIN, "purchasePlayAgain")
    CALDMERE_STORE_TYPE(PURCHASE_PROMO, "purchasePromo")
    CALDMERE_STORE_TYPE(PURCHASE_EXTERNAL_CURRENCY, "purchaseExternalCurrency")
    CALDMERE_STORE_TYPE(PURCHASE_SUCCESSFUL, "purchaseSuccessful")
    CALDMERE_STORE_TYPE(PURCHASE_ERROR, "purchaseError")
    CALDMERE_STORE_TYPE(PURCHASE_BOOSTS, "purchaseBoosts")
    CALDMERE_STORE_TYPE(GIVEAWAY_PRODUCT, "giveawayProduct")
    CALDMERE_STORE_TYPE(DPG_REBUY_WITH_EXTERNAL_CURRENCY, "dpgRebuyWithExternalCurrency")
    CALDMERE_STORE_TYPE(THIRD_PARTY_CURRENCY_AVAILABLE_CONFIRMED_PURCHASE, "thirdPartyCurrencyAvailableConfirmedPurchase")
#undef CALDMERE_STORE_TYPE
    // clang-format on
};

}  // namespace caldmere
