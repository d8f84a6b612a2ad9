/*
 * Both collection models answer from one keyed map of items. A city's size is not stored but found
 * by probing its indexes upwards from 1, and the owned, missing and completeness answers all build
 * on that size. Indexes therefore have to run without gaps.
 */
#include "features/profile/models/CollectionModel.h"

#include "core/records/CollectionItemDTO.h"

namespace caldmere {

// City "12" with index 3 gives "12_3".
QString CityCollections::keyOf(const QString& realCityId, qint32 index) {
    return realCityId + QLatin1Char('_') + QString::number(index);
}

std::shared_ptr<CollectionItemDTO> CityCollections::getCollectionItem(const QString& realCityId, qint32 index) const {
    const auto found = items_.find(keyOf(realCityId, index));
    return found == items_.end() ? nullptr : found->second;
}

void CityCollections::addCollectionItem(const std::shared_ptr<CollectionItemDTO>& item) {
    if (!item) return;
    // An item with the same city and index replaces the earlier one.
    items_[keyOf(item->realCityId, item->index)] = item;
}

// A city without items compares 0 with 0 and so counts as complete.
bool CityCollections::isCollectionCompete(const QString& realCityId) const {
    return ownedCollectionCount(realCityId) == totalCollectionAmount(realCityId);
}

qint32 CityCollections::ownedCollectionCount(const QString& realCityId) const {
    const qint32 total = totalCollectionAmount(realCityId);
    qint32 owned = 0;
    for (qint32 index = 1; index <= total; ++index)
        if (const auto item = getCollectionItem(realCityId, index); item && item->owned) ++owned;
    return owned;
}

qint32 CityCollections::missingCollectionCount(const QString& realCityId) const {
    return totalCollectionAmount(realCityId) - ownedCollectionCount(realCityId);
}

void CityCollections::reset() {
    // The items stay; only their owned flags are cleared, on the shared records themselves.
    for (const auto& [key, item] : items_) item->setOwned(false);
}

// The key does not contain the item's id, so this walks the whole map.
std::shared_ptr<CollectionItemDTO> CityCollections::getCollectionItemById(qint32 realItemId) const {
    for (const auto& [key, item] : items_)
        if (item->realItemId == realItemId) return item;
    return nullptr;
}

// Stops at the first missing index: items 1, 2 and 4 give 2, and item 4 is then left out of the
// owned count too.
qint32 CityCollections::totalCollectionAmount(const QString& realCityId) const {
    qint32 total = 0;
    while (items_.count(keyOf(realCityId, total + 1))) ++total;
    return total;
}

}  // namespace caldmere
