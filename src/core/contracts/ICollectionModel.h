#pragma once
// The player's city collections. Items are kept under the text of their city's real id, "_" and
// their index within the city (from 1). Announced as COLLECTION_MODEL.

#include "core/models/AbstractModel.h"

#include <map>
#include <memory>
#include <optional>

namespace caldmere {

class CollectionItemDTO;

class ICollectionModel : public virtual IBingoModel {
public:
    using Items = std::map<QString, std::shared_ptr<CollectionItemDTO>>;
    // The daily bonus tokens that each city's complete collection pays, by real city id.
    using Bonuses = std::map<QString, qint32>;

    virtual const Items& collectionDict() const = 0;
    // The purchase of an item is to be shared.
    virtual bool sharePurchase() const = 0;
    virtual void setSharePurchase(bool share) = 0;
    // None where a model has no bonuses.
    virtual std::optional<Bonuses> bonuses() const = 0;
    virtual void setBonuses(Bonuses bonuses) = 0;

    // The item under the key of that city and index, or none.
    virtual std::shared_ptr<CollectionItemDTO> getCollectionItem(const QString& realCityId, qint32 index) const = 0;
    // Under its key, replacing an earlier one.
    virtual void addCollectionItem(const std::shared_ptr<CollectionItemDTO>& item) = 0;
    // The owned count equals the total; a city without items counts as complete.
    virtual bool isCollectionCompete(const QString& realCityId) const = 0;
    // How many of the items 1 to the total are owned.
    virtual qint32 ownedCollectionCount(const QString& realCityId) const = 0;
    // The total less the owned.
    virtual qint32 missingCollectionCount(const QString& realCityId) const = 0;
    // Marks every item as not owned.
    virtual void reset() = 0;
    virtual std::shared_ptr<CollectionItemDTO> getCollectionItemById(qint32 realItemId) const = 0;
    // How many consecutive indexes from 1 the city has.
    virtual qint32 totalCollectionAmount(const QString& realCityId) const = 0;
};

}  // namespace caldmere
