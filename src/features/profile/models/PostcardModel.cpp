/*
 * Stores the postcard's items, picture and origin flag; the item and picture setters store before
 * they announce, so a listener reading back gets the new value.
 */
#include "features/profile/models/PostcardModel.h"

#include "core/records/CollectionItemDTO.h"

namespace caldmere {

void PostcardModel::setSelectedCollectionItem(const std::shared_ptr<CollectionItemDTO>& item) {
    // Compares pointers, not contents: another record with equal fields is announced, the same
    // record changed in place is not.
    if (selected_ == item) return;
    selected_ = item;
    dispatchPropertyChange(QStringLiteral("selectedCollectionItem"), {}, {}, false);
}

void PostcardModel::setPurchasedCollectionItem(const std::shared_ptr<CollectionItemDTO>& item) {
    if (purchased_ == item) return;
    purchased_ = item;
    dispatchPropertyChange(QStringLiteral("purchasedCollectionItem"), {}, {}, false);
}

void PostcardModel::setBitmapData(const QImage& picture) {
    bitmapData_ = picture;
    dispatchPropertyChange(QStringLiteral("bitmapData"), {}, {}, false);
}

void PostcardModel::setIsOpenedFromFriendProfile(bool fromFriend) {
    writeBindable(fromFriend_, fromFriend, QStringLiteral("isOpenedFromFriendProfile"));
}

}  // namespace caldmere
