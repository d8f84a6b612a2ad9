#pragma once
// The postcard of a collection item. Writable properties send a binding notice when a write
// changes them. Announced as POSTCARD_MODEL.

#include "core/models/AbstractModel.h"

#include <QImage>
#include <memory>

namespace caldmere {

class CollectionItemDTO;

class IPostcardModel : public virtual IBingoModel {
public:
    // The item shown on the postcard.
    virtual std::shared_ptr<CollectionItemDTO> selectedCollectionItem() const = 0;
    virtual void setSelectedCollectionItem(const std::shared_ptr<CollectionItemDTO>& item) = 0;
    // The item just bought.
    virtual std::shared_ptr<CollectionItemDTO> purchasedCollectionItem() const = 0;
    virtual void setPurchasedCollectionItem(const std::shared_ptr<CollectionItemDTO>& item) = 0;
    // The postcard's picture.
    virtual QImage bitmapData() const = 0;
    virtual void setBitmapData(const QImage& picture) = 0;
    // The postcard was opened from a friend's profile.
    virtual bool isOpenedFromFriendProfile() const = 0;
    virtual void setIsOpenedFromFriendProfile(bool fromFriend) = 0;
};

}  // namespace caldmere
