#pragma once
// A package bought with coins: keys or power-ups.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class StorePackageDTO : public AbstractDTO, public Bindable {
public:
    QString id;
    qint32 coinsPrice = 0;
    Json items;  // keys, powerUps
    qint32 index = 0;
    QString requestFeedpostKey = QStringLiteral("");
    bool isRequestable = false;
    QString splitKey;
    QString type;

    CALDMERE_FIELDS(StorePackageDTO, AbstractDTO, CALDMERE_FIELD(StorePackageDTO, id),
                    CALDMERE_FIELD(StorePackageDTO, coinsPrice), CALDMERE_FIELD(StorePackageDTO, items),
                    CALDMERE_FIELD(StorePackageDTO, index), CALDMERE_FIELD(StorePackageDTO, requestFeedpostKey),
                    CALDMERE_FIELD(StorePackageDTO, isRequestable), CALDMERE_FIELD(StorePackageDTO, splitKey),
                    CALDMERE_FIELD(StorePackageDTO, type))

    // `items` under "powerUps" as a whole number.
    qint32 powerUps() const;
    // `items` under "keys" only when it is a whole number as sent; a text such as "3" counts 0.
    qint32 keys() const;

    // The power-up package builders number the packages in arrival order.
    void setIndex(qint32 value) { writeBindable(index, value, QStringLiteral("index")); }
};

}  // namespace caldmere
