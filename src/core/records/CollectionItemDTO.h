/*
 * Holds one collection item filled from JSON through its field list, with ownership settled as a
 * last step of the fill. Later changes of ownership go through setOwned, which reports them under
 * "owned".
 */
#pragma once
// One collectible item of a city's collection, shown as a postcard.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class CollectionItemDTO : public AbstractDTO, public Bindable {
public:
    qint32 itemId = 0;
    qint32 index = 0;
    QString imageUrl;
    qint32 realItemId = 0;
    qint32 price = 0;
    QString name;
    QString cityId;
    QString realCityId;
    bool owned = false;
    // The fill copies this into owned; setOwned leaves it alone, so the two can differ afterwards.
    bool own = false;
    QString description;
    bool inShop = false;

    CALDMERE_FIELDS(CollectionItemDTO, AbstractDTO, CALDMERE_FIELD(CollectionItemDTO, itemId),
                    CALDMERE_FIELD(CollectionItemDTO, index), CALDMERE_FIELD(CollectionItemDTO, imageUrl),
                    CALDMERE_FIELD(CollectionItemDTO, realItemId), CALDMERE_FIELD(CollectionItemDTO, price),
                    CALDMERE_FIELD(CollectionItemDTO, name), CALDMERE_FIELD(CollectionItemDTO, cityId),
                    CALDMERE_FIELD(CollectionItemDTO, realCityId), CALDMERE_FIELD(CollectionItemDTO, owned),
                    CALDMERE_FIELD(CollectionItemDTO, own), CALDMERE_FIELD(CollectionItemDTO, description),
                    CALDMERE_FIELD(CollectionItemDTO, inShop))

    // Bought or won.
    void setOwned(bool value) { writeBindable(owned, value, QStringLiteral("owned")); }

    QString toString() const;

protected:
    // The base fill must run first because it reads own. The copy then replaces whatever the base
    // fill put in owned, and being a plain assignment it does not pass through writeBindable.
    void setData(const Json& source) override {
        AbstractDTO::setData(source);
        owned = own;
    }
};

}  // namespace caldmere
