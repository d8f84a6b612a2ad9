#pragma once
// A gift that players send each other, or one offered for a request. Its kind comes from what
// `items` holds; a thank-you gift is a gift of its own, with its own kind.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class GiftDTO : public AbstractDTO, public Bindable {
public:
    static inline const QString TOKEN_GIFT = QStringLiteral("tokens");
    static inline const QString POWERUP_GIFT = QStringLiteral("powerUps");
    static inline const QString KEY_GIFT = QStringLiteral("keys");
    static inline const QString COIN_GIFT = QStringLiteral("coins");

    QString id;
    Json items;
    QString name;
    QString description;
    QString imageUrl;
    bool isGiftable = false;
    bool isRequestable = false;
    bool canGiftBack = false;
    QString openGraphId;
    QString requestFeedpostKey;
    qint32 effect = 0;
    std::shared_ptr<GiftDTO> thankYouGiftDTO;
    QString giftType = QStringLiteral("");

    // The amount shown for the gift: `items` under its kind (none when absent).
    Json amount() const;

    CALDMERE_FIELDS(GiftDTO, AbstractDTO, CALDMERE_FIELD(GiftDTO, id), CALDMERE_FIELD(GiftDTO, items),
                    CALDMERE_FIELD(GiftDTO, name), CALDMERE_FIELD(GiftDTO, description),
                    CALDMERE_FIELD(GiftDTO, imageUrl), CALDMERE_FIELD(GiftDTO, isGiftable),
                    CALDMERE_FIELD(GiftDTO, isRequestable), CALDMERE_FIELD(GiftDTO, canGiftBack),
                    CALDMERE_FIELD(GiftDTO, openGraphId), CALDMERE_FIELD(GiftDTO, requestFeedpostKey),
                    CALDMERE_FIELD(GiftDTO, effect), CALDMERE_FIELD(GiftDTO, thankYouGiftDTO),
                    CALDMERE_FIELD(GiftDTO, giftType))

protected:
    void setData(const Json& source) override;
};

}  // namespace caldmere
