#pragma once
// The city collections: items under the text of their city's real id, "_" and their index within
// the city (from 1). The player's model keeps the daily bonus tokens each complete city pays; the
// friend's model, filled each time a friend's profile opens, has none.

#include "core/contracts/ICollectionModel.h"
#include "core/contracts/IFriendCollectionModel.h"

namespace caldmere {

// What both models share.
class CityCollections : public AbstractModel, public virtual ICollectionModel {
public:
    static QString keyOf(const QString& realCityId, qint32 index);

    const Items& collectionDict() const override { return items_; }
    bool sharePurchase() const override { return sharePurchase_; }
    void setSharePurchase(bool share) override { sharePurchase_ = share; }

    std::shared_ptr<CollectionItemDTO> getCollectionItem(const QString& realCityId, qint32 index) const override;
    void addCollectionItem(const std::shared_ptr<CollectionItemDTO>& item) override;
    bool isCollectionCompete(const QString& realCityId) const override;
    qint32 ownedCollectionCount(const QString& realCityId) const override;
    qint32 missingCollectionCount(const QString& realCityId) const override;
    void reset() override;
    std::shared_ptr<CollectionItemDTO> getCollectionItemById(qint32 realItemId) const override;
    qint32 totalCollectionAmount(const QString& realCityId) const override;

private:
    Items items_;
    bool sharePurchase_ = false;
};

class CollectionModel : public CityCollections {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::COLLECTION_MODEL; }
    std::optional<Bonuses> bonuses() const override { return bonuses_; }
    void setBonuses(Bonuses bonuses) override { bonuses_ = std::move(bonuses); }

private:
    Bonuses bonuses_;
};

class FriendCollectionModel : public CityCollections, public IFriendCollectionModel {
public:
    QString updateEventConstant() const override { return ModelUpdateEvent::FRIEND_COLLECTION_MODEL; }
    // Completion bonuses are the player's alone.
    std::optional<Bonuses> bonuses() const override { return std::nullopt; }
    void setBonuses(Bonuses) override {}
};

}  // namespace caldmere
