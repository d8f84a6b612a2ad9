#pragma once
// One prize of the daily prize game (a slice of the spinner), or its paid entry package.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

#include <limits>

namespace caldmere {

class DailyPrizeDTO : public AbstractDTO, public Bindable {
public:
    QString id;
    Json items;
    QString name;
    QString description;
    QString image_url;  // the older key
    QString imageUrl;
    qint32 level = 0;
    QString usdPrice;
    qint32 index = 0;
    qint32 day = 0;
    double priceInExternalCurrency = std::numeric_limits<double>::quiet_NaN();

    // Set by the prize collection and by the command that loads the game.
    void setIndex(qint32 value) { writeBindable(index, value, QStringLiteral("index")); }
    void setDay(qint32 value) { writeBindable(day, value, QStringLiteral("day")); }

    // The amounts of `items`, 0 for a kind it lacks.
    qint32 tokens() const { return item("tokens"); }
    qint32 coins() const { return item("coins"); }
    qint32 powerups() const { return item("powerUps"); }
    qint32 keys() const { return item("keys"); }
    // The prize's picture, under whichever key the server gave it.
    QString pictureUrl() const { return image_url.isEmpty() ? imageUrl : image_url; }
    QString sliceFrame() const { return QStringLiteral(""); }

    CALDMERE_FIELDS(DailyPrizeDTO, AbstractDTO, CALDMERE_FIELD(DailyPrizeDTO, id), CALDMERE_FIELD(DailyPrizeDTO, items),
                    CALDMERE_FIELD(DailyPrizeDTO, name), CALDMERE_FIELD(DailyPrizeDTO, description),
                    CALDMERE_FIELD(DailyPrizeDTO, image_url), CALDMERE_FIELD(DailyPrizeDTO, imageUrl),
                    CALDMERE_FIELD(DailyPrizeDTO, level), CALDMERE_FIELD(DailyPrizeDTO, usdPrice),
                    CALDMERE_FIELD(DailyPrizeDTO, index), CALDMERE_FIELD(DailyPrizeDTO, day),
                    CALDMERE_FIELD(DailyPrizeDTO, priceInExternalCurrency))

private:
    qint32 item(const char* kind) const {
        if (!items.is_object() || !items.contains(kind)) return 0;
        return loose::toInt32(loose::toNumber(items[kind]));
    }
};

}  // namespace caldmere
